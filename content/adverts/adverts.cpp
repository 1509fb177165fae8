/*
 * Builds the advert and promotion objects and fills them from one Publisher. RegisterAdverts has
 * to run first: it registers the Publisher that the builders load, and the offline plugins under
 * their class names. The remaining functions either create named objects for a scene or add
 * components to a UI object that the caller has already placed.
 */
#include "content/adverts/adverts.h"

#include "content/adverts/publisher.h"
#include "content/ui/kit.h"
#include "engine/animation/tween.h"
#include "engine/platform/application.h"
#include "engine/scene/resources.h"
#include "game/frontend/adverts/ad_calling.h"
#include "game/frontend/adverts/admob_controller.h"
#include "game/frontend/adverts/url_logo.h"
#include "game/frontend/promotion/catalogue.h"
#include "game/frontend/promotion/jar_loader.h"
#include "game/frontend/promotion/load_cp.h"
#include "game/frontend/promotion/vembo_handlers.h"
#include "game/frontend/promotion/vembo_manager.h"
#include "packages/adverts/offline_adverts.h"
#include "packages/android/offline_plugins.h"

namespace cs {
namespace {

void BuildRewardCard(SceneObject& root, float seconds) {
  SceneObject& canvas = ui::Canvas(root, "Canvas", ui::kOrderOverlay);
  ui::Card card(ui::Node(canvas, "Card"), "REWARDED ADVERT", 520);
  ui::Icon(card.Line(96), "card_giftcard", {}, ui::kGold);
  card.Paragraph("Your reward is on its way");
  UiImage& bar = ui::Bar(card.Line(14), "Progress", {});
  bar.SetFillAmount(0);
  // The bar fills evenly and on unscaled time, so a slowed or stopped game clock does not hold it
  // up.
  Tween(bar, seconds, [&bar](float share) { bar.SetFillAmount(share); }, {.ease = Ease::Linear, .unscaled = true});
}

}  // namespace

// Works only once RegisterAdverts has put a factory under kPath.
Publisher& Publisher::Get() { return *Resources::Load<Publisher>(kPath); }

void RegisterAdverts() {
  // Comes first, because the next line already loads the Publisher through this factory.
  Resources::Register(Publisher::kPath, [] { return std::make_shared<Publisher>(); });
  const Publisher& publisher = Publisher::Get();
  Application::identifier = publisher.applicationId;
  Application::version = publisher.version;
  // BuildAdverts gives AdmobController the same class name, so both must go on reading it from the
  // Publisher.
  JavaBridge::Register(publisher.advertPluginClass, [] { return std::make_shared<OfflineAdvertPlugin>(); });
  JavaBridge::Register(JarLoader::kPluginClass, [] { return std::make_shared<OfflinePackageLister>(); });
}

AdCalling& BuildAdverts() {
  const Publisher& publisher = Publisher::Get();
  auto& plugin = SceneObject::Create(AdmobController::kObjectName).Add<AdmobController>();
  plugin.pluginClass = publisher.advertPluginClass;
  plugin.BannerID = publisher.bannerUnit;
  plugin.InterstitialID = publisher.interstitialUnit;
  plugin.TestDevice = publisher.testDevice;

  SceneObject& adverts = SceneObject::Create("Adverts");
  auto& handler = adverts.Add<OfflineAdverts>();
  // The lambda keeps a copy of cardSeconds, so the bar's time is fixed here; changing the
  // handler's value afterwards does not alter the card.
  handler.rewardCard = {"RewardedAdvert",
                        [seconds = handler.cardSeconds](SceneObject& root) { BuildRewardCard(root, seconds); }};
  return adverts.Add<AdCalling>();
}

void BuildCrossPromotion() {
  const Publisher& publisher = Publisher::Get();
  SceneObject::Create("Vembo").Add<Vembo_Manager>().serverAddress = publisher.catalogueServer;

  auto& table = SceneObject::Create("PromotedGames").Add<cpManager>();
  table._links = publisher.promotedGames;
  table.AdsStatusLink = publisher.advertStatusAddress;
  table.bannerAdLink = publisher.bannerStatusAddress;
  // One address is enough to turn the calls on; with both empty, as they are by default, the flag
  // is false.
  table.isAdBackendCall = !table.AdsStatusLink.empty() || !table.bannerAdLink.empty();
}

void AddPromotionBanner(SceneObject& place, int entry) {
  UiImage& picture = ui::Picture(place, "PromotionBanner", {});
  picture.keepAspect = true;
  auto& banner = picture.Object().Add<LoadCp>();
  banner.CpID = entry;
  banner.YourRawImage = picture;

  auto& button = picture.Object().Add<UiButton>();
  // The button and the tag begin switched off, but OpenLink is wired at once, so a tap needs
  // nothing more than the button being enabled.
  button.interactable = false;
  button.onClick.Add(banner, &LoadCp::OpenLink);

  SceneObject& tag = ui::Panel(picture.Object(), "Tag", ui::At(Align::TopLeft, {6, 6}, {40, 26}), ui::kGlass, 6);
  ui::Label(tag, "AD", {}, ui::kCaption.Colored(ui::kText));
  tag.SetActive(false);
}

void AddCatalogueBanner(SceneObject& place, int slot, int offset) {
  SceneObject& banner = ui::Picture(place, "CatalogueBanner", {}).Object();
  // The catalogue hands out no pictures, and a blank one must neither show nor take taps.
  auto& hidden = banner.Add<UiGroup>();
  hidden.alpha = 0;
  hidden.interactable = hidden.blocksPointer = false;
  auto& view = banner.Add<Vembo_HandlerCanvas>();
  view.adTypeId = slot;
  view.adOffset = offset;
  banner.Add<VemboPerso>();
}

void LinkToPublisher(SceneObject& logo) {
  auto& link = logo.Add<Url_Logo>();
  link.link = Publisher::Get().homePage;
  // The Url_Logo is added either way, the button only with an address, so this adds no tap target
  // to a logo that has nowhere to lead.
  if (!link.link.empty()) logo.Add<UiButton>().onClick.Add(link, &Url_Logo::OnClickLogo);
}

}  // namespace cs
