/*
 * Builds the panels that Menu46 switches between: options, credits, loading, the quit prompts and
 * the promotions. BuildMenuPanels copies the publisher's links into the menu first, because the
 * builders read them there while they run and hide or leave out a button that has no link. The
 * builders bind their buttons to Menu46 methods, and the panels and the parts that change are
 * stored in the menu's fields.
 */
#include "content/adverts/adverts.h"
#include "content/adverts/publisher.h"
#include "content/menu/branding.h"
#include "content/menu/menu_pieces.h"
#include "game/frontend/adverts/banner_swaps.h"
#include "game/frontend/menu/menu46.h"
#include "game/frontend/menu/panel_behaviours.h"
#include "game/frontend/profile/credit_text.h"

namespace cs {
namespace {

// Makes the button even without a link and only switches it off, so the caller always has a real
// button to store, as BuildOptions does for RatePanel. The link is looked at once, here; setting
// it later does not by itself bring the button back.
template <class Operation>
ui::ButtonParts LinkButton(ui::Card& card, std::string label, const std::string& link, Menu46& menu, Operation open) {
  const ui::ButtonParts button = card.Button(std::move(label), menu, open);
  button.object.SetActive(!link.empty());
  return button;
}

SceneObject& BuildOptions(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  SceneObject& panel = frame.AddDialog("uiOption");
  ui::Card card(panel, "OPTIONS", 560);
  menu.optSound = card.Toggle("Mute all sound");
  menu.optSound->onChanged.Add(menu, &Menu46::onClickOptionSound);
  menu.optLefthand = card.Toggle("Left-handed controls");
  menu.optLefthand->onChanged.Add(menu, &Menu46::onClickOptionLefthand);
  card.Button("DONE", menu, &Menu46::onClickBack).Named("Back");
  panel.Add<BuyMenu>().RatePanel = LinkButton(card, "RATE US", menu.storePageLink, menu, &Menu46::RateUs).button;
  LinkButton(card, "FOLLOW US", menu.socialLink, menu, &Menu46::onClickFB);
  // Either source is enough: games to promote or a store page.
  const bool promotes = !Publisher::Get().promotedGames.empty() || !menu.makerStoreLink.empty();
  card.Button("MORE GAMES", menu, &Menu46::onClickPub).object.SetActive(promotes);
  return panel;
}

SceneObject& BuildCredits(const MenuFrame& frame) {
  SceneObject& panel = frame.AddDialog("uiAbout");
  ui::Page(panel, "CREDITS", ui::kInk.WithAlpha(0.82f)).back.OnClick(frame.menu, &Menu46::onClickBack);
  const Publisher& publisher = Publisher::Get();
  auto& credits = panel.Add<CreditText>();
  credits.makerLine = publisher.makerCredit;
  credits.contactLine = publisher.contactCredit;
  credits.musicLine = publisher.musicCredit;
  credits.assetLine = publisher.assetCredit;
  return panel;
}

// The kind that asks for a rating turns into the plain prompt when there is no store page: the
// panel keeps its own name, but shows the other text and has two buttons, not three.
SceneObject& BuildQuitPrompt(SceneObject& parent, Menu46& menu, bool asksForRating) {
  SceneObject& panel = ui::Node(parent, asksForRating ? "uiPubQuitYNR" : "uiPubQuitYN");
  ui::Card card(panel, "QUIT THE GAME?");
  const bool canRate = asksForRating && !menu.storePageLink.empty();
  card.Paragraph(canRate ? "Enjoying the ride? A rating helps us a lot." : "Your progress is saved.");
  card.Button("STAY", menu, &Menu46::onClickQuitNo).Named("QuitNo");
  if (canRate) card.Button("RATE US", menu, &Menu46::onClickQuitRate);
  card.Button("QUIT", menu, &Menu46::onClickQuitYes).Named("QuitYes");
  return panel;
}

SceneObject& BuildMoreGames(SceneObject& parent, Menu46& menu) {
  SceneObject& panel = ui::Node(parent, "uiPubVembo");
  ui::Card card(panel, "MORE GAMES", 760);
  SceneObject& banners = ui::EvenRow(card.Line(220), "Banners", ui::Fill());
  AddPromotionBanner(ui::Node(banners, "Promotion"));
  AddCatalogueBanner(ui::Node(banners, "Catalogue"));
  card.Button("BACK", menu, &Menu46::onClickBack).Named("Back");
  LinkButton(card, "ALL OUR GAMES", menu.makerStoreLink, menu, &Menu46::MoreGames);
  return panel;
}

void BuildPromotionPanels(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  // Only this outer dialog starts hidden. The panels nested in it are left active, so choosing
  // between them is up to whoever uses the handles stored here.
  menu.uiPub = frame.AddDialog("uiPub");
  menu.uiPubVembo = BuildMoreGames(*menu.uiPub, menu);
  menu.uiPubQuit = ui::Node(*menu.uiPub, "uiPubQuit");
  menu.uiPubQuitYN = BuildQuitPrompt(*menu.uiPubQuit, menu, false);
  menu.uiPubQuitYNR = BuildQuitPrompt(*menu.uiPubQuit, menu, true);

  // What lies behind an interstitial; without one, a short title card.
  menu.uiAds = ui::Node(frame.home, "uiAds");
  // It sits in the home layer, so hiding the home screen for a page hides it as well.
  menu.uiAds->SetActive(false);
  ui::PopIn(AddLogo(*menu.uiAds, Align::Top, {0, 70}, 720));
}

SceneObject& BuildLoadingPanel(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  SceneObject& panel = ui::Backdrop(frame.top, "uiLoading", Rgb(0x2b2c66));
  panel.Get<UiImage>()->bottomTint = Rgb(0x60506a);
  panel.SetActive(false);
  panel.Add<ShowBigBannerLoading>();
  ui::Picture(panel, "Glow", ui::At(Align::Center, {0, 30}, {1700, 760}), ui::GlowSprite(),
              ui::kAccent.WithAlpha(0.3f));
  ui::PopIn(AddLogo(panel, Align::Center, {0, 90}, 760));

  // The bar stored here is also the one that the mountain button in BuildPlayModes fills.
  const LoadingStrip strip = AddLoadingStrip(panel);
  menu.loadingFiller = strip.bar;
  menu.Loading = strip.caption;
  menu.BtLoading = strip.caption.Object();
  // The button and the waiting label share this place, so they would overlap if shown together;
  // both start hidden.
  const ui::Place underLogo = ui::At(Align::Center, {0, -70}, {300, 84});
  const ui::ButtonParts go = ui::Button(panel, "DRIVE", underLogo, ui::Look::Primary).Named("Go").OnKey(Key::Return);
  go.OnClick(menu, &Menu46::onClickPlay).label.size = 40;
  ui::Pulse(go.object);
  go.object.Add<BigBannerHide>();
  menu.BtGo = go.object;
  menu.BtPleasewait = ui::Label(panel, "PLEASE WAIT", underLogo, ui::kHeading).Object();
  menu.BtGo->SetActive(false);
  menu.BtPleasewait->SetActive(false);

  const ui::ButtonParts home =
      ui::IconButton(panel, "Home", "home", ui::At(Align::TopLeft, Vec2(ui::kMargin), {64, 64}));
  // One press is bound to both calls, with hideAdmob ahead of the one that aborts the start.
  home.OnBackKey().OnClick(menu, &Menu46::hideAdmob).OnClick(menu, &Menu46::onClickPlayAbort);
  menu.BtHome = home.object;
  return panel;
}

}  // namespace

void BuildMenuPanels(const MenuFrame& frame) {
  Menu46& menu = frame.menu;
  const Publisher& publisher = Publisher::Get();
  // These come before the builders: with storePageLink still empty, for example, RATE US would be
  // hidden in the options and dropped from the quit prompt.
  menu.socialLink = publisher.socialPage;
  menu.makerStoreLink = publisher.storePage;
  menu.storePageLink = publisher.gamePagePrefix;
  menu.applicationId = publisher.applicationId;

  menu.uiOption = BuildOptions(frame);
  menu.uiAbout = BuildCredits(frame);
  menu.uiLoading = BuildLoadingPanel(frame);
  BuildPromotionPanels(frame);
}

}  // namespace cs
