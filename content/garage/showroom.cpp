#include "content/garage/garage_pieces.h"
#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "engine/render/lighting.h"
#include "engine/render/scenery.h"
#include "game/core/layers.h"

namespace cs::garage {
namespace {

constexpr float kRoomRadius = 16, kRoomHeight = 7.5f;
constexpr float kTurntableRadius = 3.1f;
constexpr int kSides = 72;
constexpr Color kFloor = Rgb(0x23252d), kWall = Rgb(0x3a3d4a), kCeiling = Rgb(0x1a1b22);
constexpr Color kStripLight = Rgb(0xfff6e6);

Vec3 Around(float degrees, float radius, float height = 0) { return Euler(0, degrees, 0) * Vec3(0, height, radius); }

MeshPtr Room() {
  MeshBuilder mesh;
  mesh.Tint(kFloor).Disc({}, kRoomRadius, kUp, kSides);
  // A curved back wall that meets the floor in a cove, so no corner shows behind the car.
  mesh.Tint(kWall).BothSides([&] {
    mesh.Lathe(
        {{kRoomRadius, kRoomHeight}, {kRoomRadius, 1.2f}, {kRoomRadius - 0.6f, 0.25f}, {kRoomRadius - 1.4f, 0.01f}},
        kSides);
  });
  mesh.Tint(kCeiling).Disc({0, kRoomHeight, 0}, kRoomRadius, -kUp, kSides);
  // Dark skirting with an accent line round the room.
  for (int side = 0; side < kSides; ++side) {
    const float from = side * 360.f / kSides, to = (side + 1) * 360.f / kSides;
    mesh.Tint(ui::kAccent)
        .Quad(Around(from, kRoomRadius - 0.02f, 2.05f), Around(to, kRoomRadius - 0.02f, 2.05f),
              Around(to, kRoomRadius - 0.02f, 1.95f), Around(from, kRoomRadius - 0.02f, 1.95f));
  }
  return mesh.Build();
}

MeshPtr Turntable() {
  MeshBuilder mesh;
  mesh.Tint(palette::kGraphite).Lathe({{kTurntableRadius + 0.25f, 0.01f}, {kTurntableRadius + 0.25f, 0.08f}}, kSides);
  mesh.Tint(Rgb(0x4a4e5c)).Disc({0, 0.08f, 0}, kTurntableRadius + 0.25f, kUp, kSides);
  for (int side = 0; side < kSides; ++side) {
    const float from = side * 360.f / kSides, to = (side + 1) * 360.f / kSides;
    mesh.Tint(side % 2 ? Rgb(0x565a6a) : Rgb(0x50535f))
        .Quad(Around(from, 0.4f, 0.085f), Around(from, kTurntableRadius, 0.085f), Around(to, kTurntableRadius, 0.085f),
              Around(to, 0.4f, 0.085f));
  }
  return mesh.Build();
}

MeshPtr Glows() {
  MeshBuilder mesh;
  mesh.Tint(ui::kAccent).Lathe({{kTurntableRadius + 0.26f, 0.02f}, {kTurntableRadius + 0.26f, 0.07f}}, kSides);
  // Soft boxes over the car, and strips along the wall.
  for (const float x : {-1.6f, 0.f, 1.6f}) {
    mesh.Tint(kStripLight).Panel({x, kRoomHeight - 0.05f, 0}, {0.5f, 6}, -kUp);
  }
  for (int strip = 0; strip < 12; ++strip) {
    const float degrees = strip * 30.f + 15;
    const Vec3 foot = Around(degrees, kRoomRadius - 0.05f, 2.6f);
    mesh.Tint(kStripLight).Panel(foot + Vec3(0, 1.8f, 0), {0.18f, 3.6f}, -Normalized(Vec3(foot.x, 0, foot.z)));
  }
  return mesh.Build();
}

MeshPtr Plinths() {
  MeshBuilder mesh;
  for (const float degrees : {120.f, 160.f, 200.f, 240.f}) {
    const Vec3 at = Around(degrees, kRoomRadius - 3.5f);
    mesh.Tint(palette::kGraphite).BevelledBox(at + Vec3(0, 0.45f, 0), {0.9f, 0.9f, 0.9f}, 0.06f);
    mesh.Tint(palette::kRubber).Torus(at + Vec3(0, 1.25f, 0), 0.32f, 0.12f, 18, 8);
  }
  return mesh.Build();
}

void Light(const char* name, Vec3 at, Color color, float intensity, float range) {
  auto& light = SceneObject::Create(name, at).Add<cs::Light>();
  light.color = color;
  light.intensity = intensity;
  light.range = range;
}

void Lights() {
  Environment& environment = Environment::Current();
  environment.sky = {.zenith = Rgb(0x1b1d26),
                     .horizon = Rgb(0x2c2f3a),
                     .sunGlow = Rgb(0x2c2f3a),
                     .cloud = Rgb(0x2c2f3a),
                     .cloudCover = 0};
  environment.skyLight = Rgb(0x9aa4c4);
  environment.groundLight = Rgb(0x4a4650);
  environment.hazeStart = 0.9f;

  auto& key = SceneObject::Create("KeyLight", {}, Euler(48, 150, 0)).Add<cs::Light>();
  key.kind = cs::Light::Kind::Directional;
  key.color = Rgb(0xfff1de);
  key.intensity = 1.1f;
  Light("Front", {3, 4, -5}, kStripLight, 1.2f, 14);
  Light("Rear", {-3, 4, 5}, Rgb(0xcfe0ff), 0.9f, 14);
  Light("Accent", {0, 0.6f, 0}, ui::kAccent, 0.4f, 5);
}

}  // namespace

SceneObject& BuildShowroom() {
  Lights();
  SceneObject& room = SceneObject::Create("Showroom");
  Scenery& scenery = room.Add<Scenery>();
  scenery.Add(Room(), materials::Matte());
  scenery.Add(Plinths(), materials::Glossy());
  scenery.Add(Glows(), materials::Glowing());
  SceneObject& turntable = room.AddChild("Turntable");
  turntable.Add<MeshRenderer>(Turntable(), materials::Glossy());
  return turntable.AddChild("Stand", {0, 0.085f, 0});
}

namespace {

constexpr LayerMask kCanvasOnly = LayerMask(1) << Layer::PaintCanvas;

// The camera goes with the painter, so that the canvas is drawn only while the paint view is open.
Camera& AddCanvasCamera(SceneObject& tool) {
  constexpr int kTexels = 1024;
  SceneObject& lens = tool.AddChild("CanvasCamera", {0, 0, -1});
  Camera& camera = lens.Add<Camera>();
  camera.orthographic = true;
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
  quad.Tint(kWhite).Panel({}, {2 * kPaintCanvasHalf, 2 * kPaintCanvasHalf}, -kForward);
  SceneObject& sheet = rig.AddChild("Sheet", {0, 0, 0.5f});
  sheet.SetLayer(Layer::PaintCanvas);
  MeshRenderer& renderer = sheet.Add<MeshRenderer>(quad.Build(), MakeMaterial(Shaders::kUnlit));
  renderer.OwnMaterial();
  return renderer;
}

SceneObject& AddBrushCursor(SceneObject& rig) {
  SceneObject& cursor = rig.AddChild("BrushCursor");
  cursor.SetLayer(Layer::PaintCanvas);
  cursor.Add<SpriteRenderer>().order = 10;
  cursor.SetActive(false);
  return cursor;
}

}  // namespace

TexturePainter& BuildPaintCanvas(Camera& sceneCamera) {
  SceneObject& rig = SceneObject::Create("PaintCanvas", {0, -200, 0});
  rig.SetLayer(Layer::PaintCanvas);
  SceneObject& tool = rig.AddChild("TexturePainter");
  Camera& camera = AddCanvasCamera(tool);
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
  painter.canvasTexture = camera.target;
  painter.baseMaterial = sheet.materials.front();
  painter.cursorPaint = BrushSprite();
  painter.brushTexelsPerUnit = 800;
  painter.decalTexelsPerUnit = 20;
  painter.bodyLayers = LayerMask(1) << kBodyLayer;
  return painter;
}

}  // namespace cs::garage
