/*
 * Scatters collectable stars over a scene and prepares what their finding shows: two bursts and a
 * toast. The root holds the shared templates, and each star below it carries its own number, gift
 * flag and trigger. The spinning model hangs on a child, so the trigger itself does not turn.
 */
#include "content/driving/hidden_stars.h"

#include "content/driving/effects.h"
#include "content/driving/pictures.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/ui/kit.h"
#include "engine/math/format.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/player/hud/find_bonus.h"
#include "game/missions/markers/stars_main.h"

namespace cs {
namespace {

using namespace ui;

constexpr int kGiftEvery = 3;

}  // namespace

MeshPtr StarMesh() {
  // Even corners are tips at radius 1.35, odd ones notches at 0.6, and corner 0 points straight
  // up. Corner 10 comes round to corner 0, which closes the outline.
  const auto corner = [](int index) {
    const float angle = kTwoPi * float(index) / 10;
    return Vec3(std::sin(angle), std::cos(angle), 0) * (index % 2 ? 0.6f : 1.35f);
  };
  const Vec3 boss{0, 0, 0.38f};
  MeshBuilder star;
  for (int index = 0; index < 10; ++index) {
    star.Tint(index % 2 ? palette::kYellow : Lerp(palette::kYellow, palette::kOrange, 0.45f));
    // Each edge joins a raised centre on either side. The corners are swapped for the second
    // triangle because it faces the other way.
    star.Triangle(-boss, corner(index), corner(index + 1)).Triangle(boss, corner(index + 1), corner(index));
  }
  return star.Build();
}

namespace {

void BuildFoundPopUp(SceneObject& root) {
  root.Add<UiCanvas>().sortOrder = kOrderMenu;
  auto& found = root.Add<FindBonus>();
  SceneObject& toast = Panel(root, "Toast", At(Align::Top, {0, kMargin}, {520, 92}));
  SlideIn(toast, {0, 120});
  Picture(toast, "Star", At(Align::Left, {18, 0}, {60, 60}), LitStar());
  found.txtText = Label(toast, "", Fill(94, 10, 16, 42), kHeading.Colored(kGold).Left());
  found.txtText2 = Label(toast, "", Fill(94, 50, 16, 10), kBody.Sized(22).Left());
}

}  // namespace

void BuildHiddenStars(const std::vector<Vec3>& places) {
  SceneObject& root = SceneObject::Create("MainStars");
  auto& stars = root.Add<StarsMain>();
  stars.balloonExplode = StarBurst();
  stars.ConfetiExplode = ConfettiBurst();
  stars.FindBonusUi = {"FindBonus", BuildFoundPopUp};

  const MeshPtr mesh = StarMesh();
  for (const Vec3& place : places) {
    // Counted before the child is added, so numbers run from 1 in the order of the list.
    // Reordering the places changes which star has which number.
    const int id = root.ChildCount() + 1;
    SceneObject& object = root.AddChild(Concat("Star", id), place);
    // Reaches well past the star's tips at 1.35, so a near miss still enters the trigger.
    object.Add<SphereCollider>(2.2f).isTrigger = true;
    auto& star = object.Add<StarsOne>();
    star.ID = id;
    // Stars 3, 6, 9 and so on are gifts; ten places give three.
    star.isGift = id % kGiftEvery == 0;

    SceneObject& model = object.AddChild("Model", {0, 0.7f, 0});
    model.Add<MeshRenderer>(mesh, materials::Glowing());
    Spin(model, 110);
  }
}

}  // namespace cs
