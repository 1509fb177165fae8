/*
 * Builds the room in which a car is shown, and separately the off-screen rig on which its paint is
 * drawn. BuildShowroom sets the environment and lights, adds the fixed room as scenery grouped by
 * material, and returns a stand on the turntable for the caller to put things on. BuildPaintCanvas
 * makes a flat sheet, a container for strokes, a cursor and a camera that renders them into a
 * texture, then hands all of these to a TexturePainter. The two halves meet only in the scene
 * camera, which loses the canvas layer so that it does not draw the rig.
 */
#include "content/cars/customisation.h"
#include "content/garage/garage_pieces.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scenery.h"
#include "game/core/layers.h"

namespace cs::garage {
namespace {

constexpr float kRoomRadius = 16, kRoomHeight = 7.5f;
constexpr float kTurntableRadius = 3.1f;
constexpr float kDadoHeight = 0.9f;  // where the dark lower wall meets the light upper one
// Each side spans 5 degrees. The number should stay even, or the two alternating turntable tints
// would meet as equals where the circle closes.
constexpr int kSides = 72;
constexpr Color kFloor = Rgb(0x2b2e3a, 0.3f), kFloorPool = Rgb(0x3b3f4f, 0.4f);
constexpr Color kWallLow = Rgb(0x3a3d4a), kWall = Rgb(0x5e6376), kCeiling = Rgb(0x262832);
constexpr Color kStripLight = Rgb(0xfff6e6);
constexpr int kWallPanels = 18;
// The rims on show round the room, and where they stand.
constexpr int kRimsOnShow[] = {2, 4, 6, 8};
// Paired by index with kRimsOnShow. RimsOnShow counts over this array, so an angle added without a
// rim would read past the end of the other one. Room uses the same angles for the plinths
// themselves.
constexpr float kPlinthDegrees[] = {120, 160, 200, 240};
constexpr float kPlinthRadius = kRoomRadius - 3.5f;

// Turns a point on the +Z axis about the vertical, so 0 degrees lies at +Z and 180 at -Z. The
// height passes through unchanged.
Vec3 Around(float degrees, float radius, float height = 0) { return Euler(0, degrees, 0) * Vec3(0, height, radius); }

/// A polished floor that holds a pool of light round the turntable.
MeshPtr Floor() {
  MeshBuilder mesh;
  mesh.Tint(kFloor).Disc({}, kRoomRadius, kUp, kSides);
  // Lifted by 0.003 so that it does not flicker against the larger disc in the same plane. Its
  // radius is 3.1 + 3.5 = 6.6, which the accent ring in Glows follows.
  mesh.Tint(kFloorPool).Disc({0, 0.003f, 0}, kTurntableRadius + 3.5f, kUp, kSides);
  return mesh.Build();
}

MeshPtr Room() {
  MeshBuilder mesh;
  // A curved wall that meets the floor in a cove, so no corner shows behind the car.
  mesh.BothSides([&] {
    mesh.Tint(kWall).Lathe({{kRoomRadius, kRoomHeight}, {kRoomRadius, kDadoHeight}}, kSides);
    // Profile points are radius and height. The wall comes down at 16, leans in to 15.7 and ends
    // at 14.9, just 0.01 above the floor, so the two surfaces do not coincide.
    mesh.Tint(kWallLow).Lathe({{kRoomRadius, kDadoHeight}, {kRoomRadius - 0.3f, 0.3f}, {kRoomRadius - 1.1f, 0.01f}},
                              kSides);
  });
  mesh.Tint(kCeiling).Disc({0, kRoomHeight, 0}, kRoomRadius, -kUp, kSides);
  for (const float degrees : kPlinthDegrees) {
    const Vec3 at = Around(degrees, kPlinthRadius);
    // A box 0.9 high centred at 0.45 stands on the floor with its top at 0.9. RimsOnShow places
    // its rims at 1.26 to suit, so the two heights change together.
    mesh.Tint(palette::kGraphite).BevelledBox(at + Vec3(0, 0.45f, 0), {0.9f, 0.9f, 0.9f}, 0.06f);
  }
  return mesh.Build();
}

MeshPtr Turntable() {
  MeshBuilder mesh;
  mesh.Tint(palette::kGraphite).Lathe({{kTurntableRadius + 0.25f, 0.01f}, {kTurntableRadius + 0.25f, 0.08f}}, kSides);
  mesh.Tint(Rgb(0x4a4e5c)).Disc({0, 0.08f, 0}, kTurntableRadius + 0.25f, kUp, kSides);
  // Wedges lie 0.005 above the plain disc to keep the two from flickering. They start at radius
  // 0.4, which leaves a plain disc in the middle and avoids needle-thin points at the centre.
  for (int side = 0; side < kSides; ++side) {
    const float from = side * 360.f / kSides, to = (side + 1) * 360.f / kSides;
    mesh.Tint(side % 2 ? Rgb(0x5e6274) : Rgb(0x565a6a))
        .Quad(Around(from, 0.4f, 0.085f), Around(from, kTurntableRadius, 0.085f), Around(to, kTurntableRadius, 0.085f),
              Around(to, 0.4f, 0.085f));
  }
  return mesh.Build();
}

/// Everything that gives light: the turntable's rim, a halo over the car, the wall's light boxes and accent lines.
MeshPtr Glows() {
  MeshBuilder mesh;
  // Stands 0.01 outside the turntable's side, which is at radius 3.35; at the same radius the side
  // would fight with the glow.
  mesh.Tint(ui::kAccent).Lathe({{kTurntableRadius + 0.26f, 0.02f}, {kTurntableRadius + 0.26f, 0.07f}}, kSides);
  // Marks the edge of the floor's lighter pool, from 6.55 to 6.6, and at 0.006 lies just above it.
  mesh.Tint(ui::kAccent.WithAlpha(1))
      .Lathe({{kTurntableRadius + 3.45f, 0.006f}, {kTurntableRadius + 3.5f, 0.006f}}, kSides);
  mesh.Tint(kStripLight).Lathe({{3.9f, kRoomHeight - 0.04f}, {3.5f, kRoomHeight - 0.04f}}, kSides);
  for (const float x : {-1.6f, 0.f, 1.6f}) {
    mesh.Tint(kStripLight).Panel({x, kRoomHeight - 0.05f, 0}, {0.5f, 6}, -kUp);
  }
  for (int side = 0; side < kSides; ++side) {
    const float from = side * 360.f / kSides, to = (side + 1) * 360.f / kSides;
    // A band 0.1 high that covers the seam between the two wall colours, set 0.02 inside the wall.
    // The corner order makes it face into the room; reversing it would turn the face to the wall.
    mesh.Tint(ui::kAccent)
        .Quad(Around(from, kRoomRadius - 0.02f, kDadoHeight + 0.05f),
              Around(to, kRoomRadius - 0.02f, kDadoHeight + 0.05f),
              Around(to, kRoomRadius - 0.02f, kDadoHeight - 0.05f),
              Around(from, kRoomRadius - 0.02f, kDadoHeight - 0.05f));
  }
  // Tall light boxes, each between two thin accent strips.
  for (int panel = 0; panel < kWallPanels; ++panel) {
    // Boxes are 20 degrees apart, and the offset of 10 puts them at 10, 30, 50 and so on. The
    // plinths at 120, 160, 200 and 240 therefore stand midway between two boxes.
    const float degrees = panel * 360.f / kWallPanels + 10;
    const Vec3 inward = -Normalized(Around(degrees, 1));
    // The centre is at 0.9 + 2.6 = 3.5, so a box 4.6 high runs from 1.2 to 5.8 and clears the
    // accent band below.
    const Vec3 middle = Around(degrees, kRoomRadius - 0.05f, kDadoHeight + 2.6f);
    mesh.Tint(kStripLight).Panel(middle, {1.1f, 4.6f}, inward);
    for (const float side : {-1.f, 1.f}) {
      // An offset of 3.2 degrees is about 0.89 along the wall, beyond the box's half width of
      // 0.55. The strips share the box's direction, so all three stay parallel.
      mesh.Tint(ui::kAccent)
          .Panel(Around(degrees + side * 3.2f, kRoomRadius - 0.05f, kDadoHeight + 2.6f), {0.08f, 4.6f}, inward);
    }
  }
  return mesh.Build();
}

/// Rims on the plinths, turned to the car.
void RimsOnShow(SceneObject& room) {
  for (std::size_t plinth = 0; plinth < std::size(kPlinthDegrees); ++plinth) {
    const Vec3 at = Around(kPlinthDegrees[plinth], kPlinthRadius, 1.26f);
    // Turns the rim's -X side to the middle of the room. The height is left out of the direction,
    // since otherwise the rim would tip downwards.
    const Quat facing = RotationBetween(-kRight, -Normalized(Vec3(at.x, 0, at.z)));
    SceneObject& rim = room.AddChild(Concat("RimOnShow", plinth + 1), at, facing);
    rim.Add<MeshRenderer>(cars::RimMesh(kRimsOnShow[plinth]), materials::Glossy());
  }
}

void Light(const char* name, Vec3 at, Color color, float intensity, float range) {
  // The component needs its cs:: prefix, because plain Light means this function here. The object
  // is created on its own and not under the room, so removing the room would leave the lights
  // behind.
  auto& light = SceneObject::Create(name, at).Add<cs::Light>();
  light.color = color;
  light.intensity = intensity;
  light.range = range;
}

void Lights() {
  // This is the current shared environment, so the settings reach everything drawn with it and not
  // just the room.
  Environment& environment = Environment::Current();
  // What the paint reflects: the bright walls above a dark floor.
  environment.sky = {.zenith = Rgb(0x3a3e4e),
                     .horizon = Rgb(0x8a8f9e),
                     .sunGlow = Rgb(0x8a8f9e),
                     .cloud = Rgb(0x8a8f9e),
                     .cloudCover = 0};
  environment.skyLight = Rgb(0xb8c0da);
  environment.groundLight = Rgb(0x5a5460);
  environment.hazeStart = 0.9f;

  // A directional light is defined by its rotation alone, so the position stays at the origin. The
  // others are placed in the room, with ranges that take in the turntable: "Front" is about 7 from
  // the centre and reaches 14.
  auto& key = SceneObject::Create("KeyLight", {}, Euler(48, 150, 0)).Add<cs::Light>();
  key.kind = cs::Light::Kind::Directional;
  key.color = Rgb(0xfff1de);
  key.intensity = 1.2f;
  Light("Front", {3, 4, -5}, kStripLight, 1.4f, 14);
  Light("Rear", {-3, 4, 5}, Rgb(0xcfe0ff), 1.1f, 14);
  Light("WarmSide", {-5, 1.6f, 1}, ui::kAccent, 0.7f, 9);
  Light("CoolSide", {5, 1.6f, -1}, Rgb(0x7fb6ff), 0.6f, 9);
  Light("Accent", {0, 0.6f, 0}, ui::kAccent, 0.4f, 5);
}

}  // namespace

SceneObject& BuildShowroom() {
  Lights();
  SceneObject& room = SceneObject::Create("Showroom");
  Scenery& scenery = room.Add<Scenery>();
  scenery.Add(Floor(), materials::Glossy());
  scenery.Add(Room(), materials::Matte());
  scenery.Add(Glows(), materials::Glowing());
  RimsOnShow(room);
  // Kept out of the scenery as an object of its own, so that it can turn while the room stays
  // still. The stand is its child and turns along, and its height of 0.085 matches the top of the
  // wedges.
  SceneObject& turntable = room.AddChild("Turntable");
  turntable.Add<MeshRenderer>(Turntable(), materials::Glossy());
  return turntable.AddChild("Stand", {0, 0.085f, 0});
}

namespace {

constexpr LayerMask kCanvasOnly = LayerMask(1) << Layer::PaintCanvas;

// The camera goes with the painter, so that the canvas is drawn only while the paint view is open.
Camera& AddCanvasCamera(SceneObject& tool) {
  constexpr int kTexels = 1024;
  // Placed at z -1 with the sheet at 0.5, so the sheet is 1.5 away and well inside the clip range
  // of 0.1 to 3. Moving either one has to respect that range.
  SceneObject& lens = tool.AddChild("CanvasCamera", {0, 0, -1});
  Camera& camera = lens.Add<Camera>();
  camera.orthographic = true;
  // Half the view's height. The sheet is twice this on each side and the target is square, so the
  // sheet fills the texture exactly, with no border.
  camera.orthographicSize = kPaintCanvasHalf;
  camera.nearClip = 0.1f;
  camera.farClip = 3;
  camera.background = Camera::Background::Color;
  camera.backgroundColor = kWhite;
  camera.layers = kCanvasOnly;
  camera.depth = -10;
  camera.showFlares = false;
  camera.target = Texture::RenderTarget(kTexels, kTexels);
  return camera;
}

// Its own material, so that a whole-body colour (CarColorChange) lands where the painter bakes.
MeshRenderer& AddSheet(SceneObject& rig) {
  MeshBuilder quad;
  // Faces -Z, towards the canvas camera.
  quad.Tint(kWhite).Panel({}, {2 * kPaintCanvasHalf, 2 * kPaintCanvasHalf}, -kForward);
  SceneObject& sheet = rig.AddChild("Sheet", {0, 0, 0.5f});
  sheet.SetLayer(Layer::PaintCanvas);
  MeshRenderer& renderer = sheet.Add<MeshRenderer>(quad.Build(), MakeMaterial(Shaders::kUnlit));
  // Done before BuildPaintCanvas reads the first material as the painter's base, so that the
  // painter and the sheet refer to the same one.
  renderer.OwnMaterial();
  return renderer;
}

SceneObject& AddBrushCursor(SceneObject& rig) {
  SceneObject& cursor = rig.AddChild("BrushCursor");
  cursor.SetLayer(Layer::PaintCanvas);
  // The order of 10 is there to keep the cursor above sprites of a lower order. It starts inactive
  // and without a sprite.
  cursor.Add<SpriteRenderer>().order = 10;
  cursor.SetActive(false);
  return cursor;
}

}  // namespace

TexturePainter& BuildPaintCanvas(Camera& sceneCamera) {
  // Far below the room, so that the rig stays clear of the showroom's geometry. Its parts are
  // placed relative to it and can be moved as a whole.
  SceneObject& rig = SceneObject::Create("PaintCanvas", {0, -200, 0});
  rig.SetLayer(Layer::PaintCanvas);
  SceneObject& tool = rig.AddChild("TexturePainter");
  Camera& camera = AddCanvasCamera(tool);
  // Changes the caller's camera for good. It is the counterpart of the canvas camera's mask: one
  // sees only this layer, the other everything it saw before except this layer.
  sceneCamera.layers &= ~kCanvasOnly;
  MeshRenderer& sheet = AddSheet(rig);
  SceneObject& strokes = rig.AddChild("Strokes");
  strokes.SetLayer(Layer::PaintCanvas);
  SceneObject& cursor = AddBrushCursor(rig);

  TexturePainter& painter = tool.Add<TexturePainter>();
  painter.brushCursor = cursor;
  painter.brushContainer = strokes;
  painter.sceneCamera = sceneCamera;
  painter.canvasCam = camera;
  // The very texture that the canvas camera renders into, which is why the camera is made first.
  painter.canvasTexture = camera.target;
  painter.baseMaterial = sheet.materials.front();
  painter.cursorPaint = BrushSprite();
  painter.brushTexelsPerUnit = 800;
  painter.decalTexelsPerUnit = 20;
  // A mask with one bit set, not the layer's number.
  painter.bodyLayers = LayerMask(1) << kBodyLayer;
  return painter;
}

}  // namespace cs::garage
