/*
 * Assembles a car in the scene: bodywork, spoiler and sticker projectors hang on a chassis object,
 * the wheels directly on the parent. BuildCarModel fixes the order, since everything on the
 * chassis needs that object and the projectors need the body's renderer as their target. Meshes
 * are shared between cars, while the lamp materials are made anew for each. Two small components
 * carry later changes over, one to the factory wing and one to the left side's sticker.
 */
#include "content/cars/car_model.h"

#include "content/cars/body/fitter.h"
#include "content/cars/body/livery.h"
#include "content/modelling/materials.h"

namespace cs::cars {
namespace {

constexpr int kPaintShopSide = 1024;  // texels
constexpr float kSideStickerHeight = 0.44f, kSideStickerAspect = 4;

/// Shows the factory wing only while no spoiler is fitted.
class WingSwap : public Component {
 public:
  Ref<SceneObject> factoryWing, spoiler;

  // Polling the spoiler's own switch means that code which fits or removes a spoiler need not know
  // about the factory wing. The component sits on the chassis, which neither wing's switch turns
  // off.
  void OnLateFrame() override { factoryWing->SetActive(!spoiler->IsActiveSelf()); }
};

/// Makes the projector on this object throw what another one throws.
class ProjectorTwin : public Component {
 public:
  Ref<Projector> original, twin;

  void OnLateFrame() override {
    // Sharing the whole material, not just its texture, makes any later change to the original's
    // sticker show here too.
    twin->material = original->material;
    twin->SetEnabled(original->IsEnabled());
  }
};

// Each call makes a new material, so one group of lamps can glow without lighting the others.
MaterialPtr MakeLampMaterial(float unlitBrightness = 0.55f) {
  MaterialPtr material = MakeMaterial(Shaders::kLit, kWhite.Shaded(unlitBrightness));
  material->EnableKeyword("_EMISSION");
  return material;
}

void AddBodywork(CarModel& model, const Bodywork& bodywork, const Bodywork& coarse, const MaterialPtr& paint) {
  const auto add = [&](const char* name, Piece piece, MaterialPtr material) {
    MeshRenderer& renderer = model.chassis->AddChild(name).Add<MeshRenderer>(bodywork[piece], std::move(material));
    renderer.castShadows = piece == Piece::Body || piece == Piece::Trim;
    // The coarse piece stands in for the detailed one in shadows; lamps and running lights cast
    // none.
    if (renderer.castShadows) renderer.shadowMesh = coarse[piece];
    return model.dentable.emplace_back(renderer);
  };
  model.body = add("Body", Piece::Body, paint);
  model.trim = add("Trim", Piece::Trim, TrimMaterial());
  add("RunningLights", Piece::Glow, materials::Glowing());
  model.headLamps = add("HeadLamps", Piece::HeadLamps, MakeLampMaterial(1.15f));
  model.brakeLamps = add("BrakeLamps", Piece::BrakeLamps, MakeLampMaterial());
  model.reverseLamps = add("ReverseLamps", Piece::ReverseLamps, MakeLampMaterial());
  model.leftIndicators = add("LeftIndicators", Piece::LeftIndicators, MakeLampMaterial());
  model.rightIndicators = add("RightIndicators", Piece::RightIndicators, MakeLampMaterial());
}

/// A plain drum in the place of a rim's wheel, which casts the same outline for a fifth of the triangles.
const MeshPtr& WheelOutline(int rim) {
  // The drums for all rims are built on the first call and then shared by every car. Each lies
  // along X and takes the larger of half the height and half the depth as its radius.
  static const auto outlines = [] {
    std::array<MeshPtr, kRimCount> built;
    for (int index = 0; index < kRimCount; ++index) {
      const Bounds& wheel = RimMesh(index)->bounds;
      const Vec3 middle = wheel.Center(), half = wheel.Size() / 2.f;
      constexpr int kSides = 16;
      built[std::size_t(index)] =
          MeshBuilder()
              .Cylinder(middle - kRight * half.x, middle + kRight * half.x, std::max(half.y, half.z), kSides)
              .Build();
    }
    return built;
  }();
  return outlines.at(std::size_t(rim));
}

void AddWheels(CarModel& model, SceneObject& parent, const CarLayout& layout, int rim) {
  constexpr std::array kNames{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    SceneObject& pivot = parent.AddChild(kNames[i], layout.wheels[i]);
    // Rim meshes have a radius of 0.33, so a wheel of 0.37 is scaled by about 1.12.
    pivot.SetLocalScale(Vec3(layout.wheelRadius / kRimMeshRadius));
    SceneObject& tyre = pivot.AddChild("Tire");
    // Rims show their face to -X. On the left, where x is negative, the scale stays 1; on the
    // right it is -1, which turns the face outwards.
    tyre.SetLocalScale({-Sign(layout.wheels[i].x), 1, 1});
    model.wheels[i] = pivot;
    model.wheelMeshes[i] = tyre.Add<MeshRenderer>(RimMesh(rim), materials::Glossy());
    model.wheelMeshes[i]->shadowMesh = WheelOutline(rim);
  }
}

void AddSpoiler(CarModel& model, const Bodywork& bodywork, const MaterialPtr& paint, int fitted) {
  const CarLayout& layout = bodywork.layout;
  // An anchor less than 0.2 m below the roof's top counts as a roof mount and gets a smaller wing.
  // With a roof at 1.43 m that means anything above 1.23 m.
  const bool isOnRoof = layout.spoiler.y > layout.roof.y - 0.2f;
  const auto add = [&](const char* name, const MeshPtr& mesh, bool shown) -> MeshRenderer& {
    SceneObject& object = model.chassis->AddChild(name, layout.spoiler);
    object.SetLocalScale(isOnRoof ? Vec3(0.85f, 0.7f, 0.85f) : Vec3(1));
    object.SetActive(shown);
    MeshRenderer& renderer = object.Add<MeshRenderer>(mesh);
    renderer.materials = {paint, materials::Glossy()};
    return renderer;
  };
  // With nothing fitted, -1 becomes mesh 0 on a switched-off object, so there is always a renderer
  // to give another mesh later.
  model.spoiler = add("Spoiler", SpoilerMesh(std::max(fitted, 0)), fitted != kNone);
  if (!bodywork.wing) return;
  WingSwap& swap = model.chassis->Add<WingSwap>();
  swap.factoryWing = add("FactoryWing", bodywork.wing, fitted == kNone).Object();
  swap.spoiler = model.spoiler->Object();
}

/// Throws a picture of the given size onto the body round a point, from half a metre away.
Projector& AddProjector(const CarModel& model, const char* name, Pose target, Vec2 size, const TexturePtr& sticker) {
  constexpr float kStandOff = 0.5f;
  const Vec3 position = target.position - target.rotation * kForward * kStandOff;
  Projector& projector = model.chassis->AddChild(name, position, target.rotation).Add<Projector>();
  projector.material = MakeMaterial(Shaders::kLitTransparent);
  projector.material->SetTexture("_ShadowTex", sticker);
  projector.orthographic = true;
  projector.orthographicSize = size.y / 2;
  // A negative width passes its sign on to the aspect, which is how the left side's picture gets
  // mirrored.
  projector.aspect = size.x / size.y;
  // The throw ends 0.3 m behind the target point: deep enough for a curved panel, too short for
  // the far side of the car.
  projector.farClip = kStandOff + 0.3f;
  projector.onlyOn = model.body->Object();
  projector.SetEnabled(sticker != nullptr);
  return projector;
}

void AddStickers(CarModel& model, const CarLayout& layout, const CarLook& look) {
  const TexturePtr onBonnet = look.bonnetSticker == kNone ? nullptr : BonnetSticker(look.bonnetSticker);
  // The picture is centred on the bonnet's middle, so a factor below 2 keeps it short of the nose:
  // with 0.5 m to the nose it is 0.85 m long and reaches 0.425 m forwards. Its top points to the
  // windscreen.
  const float bonnetLength = std::min(1.05f, 1.7f * (layout.bounds.max.z - layout.bonnet.z));
  model.bonnetProjector = AddProjector(model, "BonnetProjector", {layout.bonnet, LookRotation(-kUp, -kForward)},
                                       {1.05f, bonnetLength}, onBonnet);

  const TexturePtr onSide = look.sideSticker == kNone ? nullptr : SideSticker(look.sideSticker);
  const Vec2 size(kSideStickerHeight * kSideStickerAspect, kSideStickerHeight);
  model.sideProjector = AddProjector(model, "SideProjector", {layout.door, LookRotation(-kRight)}, size, onSide);
  // The left picture is thrown mirrored, so that both point to the nose.
  const Pose leftDoor{layout.door * Vec3(-1, 1, 1), LookRotation(kRight)};
  Projector& left = AddProjector(model, "LeftSideProjector", leftDoor, size * Vec2(-1, 1), onSide);
  ProjectorTwin& link = left.Object().Add<ProjectorTwin>();
  link.original = model.sideProjector;
  link.twin = left;
}

}  // namespace

CarModel BuildCarModel(SceneObject& parent, const CarLook& look) {
  const Bodywork& bodywork = BodyworkOf(look.kind, Detail::Full);
  const CarLayout& layout = bodywork.layout;
  // Body and spoiler share this one material, so a repaint reaches both. The index is not
  // range-checked here and must lie within Paints().
  const MaterialPtr paint = MakePaint(look.kind, Paints()[look.paint.value_or(layout.paintIndex)]);

  CarModel model;
  model.chassis = parent.AddChild("Chassis");
  AddBodywork(model, bodywork, BodyworkOf(look.kind, Detail::Coarse), paint);
  AddSpoiler(model, bodywork, paint, look.spoiler);
  AddStickers(model, layout, look);
  AddWheels(model, parent, layout, look.rim.value_or(layout.rim));
  return model;
}

TexturePtr PaintedBodyTexture(Kind kind, Color paint) {
  return Texture::Painted(kPaintShopSide, kPaintShopSide, [=] { return PaintBody(kind, paint, kPaintShopSide); });
}

}  // namespace cs::cars
