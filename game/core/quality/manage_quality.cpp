/*
 * Applies the quality setting to terrain, camera, car glass, traffic and object distances, and
 * times the refresh of the distance switches. OnFirstFrame turns Config::Quality into a level from
 * 0 to 1, and SetQuality fills the fields before the helpers copy them out. OnFrame then raises
 * the refresh flag at intervals and adjusts the traffic as the player crosses the city's edge.
 * CameraCulling and DetailShow set fixed values of their own.
 */
#include "game/core/quality/manage_quality.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/terrain.h"
#include "engine/scene/find.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/core/layers.h"
#include "game/core/player/my_player_manager.h"
#include "packages/traffic/traffic_spawner.h"

namespace cs {
namespace {

using Utils::QualityToV3;

// At low, normal and high quality.
const Vec3 PixelError_C{180, 170, 120};
const Vec3 BaseMapDistance_C{400, 400, 500};
const Vec3 ObjectDistance_C{500, 500, 550};
const Vec3 CameraDistance_C{500, 800, 1300};
// A distance of 0 also makes SetTerrainQuality set the grass density to 0.
const Vec3 GrassDistance_C{0, 0, 150};
const Vec3 CameraCullingSmall_C{120, 140, 180};
const Vec3 CameraCullingMedium_C{250, 280, 380};
const Vec3 CameraCullingLarge_C{450, 500, 600};
// The same in both tables and at each quality, so crossing the city's edge sets 7 again.
const Vec3 FTSnbCarCity_C{7, 7, 7};
const Vec3 FTSnbCarOffroad_C{7, 7, 7};
const Vec3 FTSdistImposter_C{20, 20, 30};

// At a level of 0 and of 1.
const Vec2 TreeDistance_C{400, 900};
const Vec2 TreeBillboard_C{15, 25};
const Vec2 TreeFadeBillboard_C{10, 20};

// The table is cleared first, so limits from an earlier call do not linger on other layers.
void SetCullDistances(Camera& camera, float small, float medium, float large) {
  camera.layerCullDistances = {};
  camera.layerCullDistances[Layer::SmallObject] = small;
  camera.layerCullDistances[Layer::MediumObject] = medium;
  camera.layerCullDistances[Layer::LargeObject] = large;
}

// Pixel lights are 0 either way; low and high differ only in vertex lighting.
void SetLighting(bool vertexLit) {
  Environment::Current().pixelLights = 0;
  Camera::Main()->vertexLit = vertexLit;
}

}  // namespace

void ManageQuality::OnCreate() {
  // Despite its name this is an interval in seconds. Starting the timer full makes the first frame
  // that takes any time a refresh frame.
  Config::refreshObjectQualityTime = refreshObjectQualityHZ;
  allTerrain = FindAllOfType<Terrain>();
  mainCamera = Camera::Main();
  if (const auto center = FindObject("CityCenter")) cityCenter = center->Position();
}

void ManageQuality::OnFirstFrame() {
  // A setting out of range leaves the scene as content made it.
  if (Config::Quality < Config::qualityLow || Config::Quality > Config::qualityHigh) return;
  SetQuality(InverseLerp(Config::qualityLow, Config::qualityHigh, float(Config::Quality)));
}

// With an interval of 0.5 and frames of 0.2, a timer at 0 reaches 0.6 on the third frame, raises
// the flag and returns to 0. The flag stands until this method runs again, so other components see
// it for one frame whether they run before or after.
void ManageQuality::OnFrame() {
  Config::refreshObjectQualityTime += Clock::Delta();
  Config::refreshObjectQuality = Config::refreshObjectQualityTime > refreshObjectQualityHZ;
  if (!Config::refreshObjectQuality) return;
  Config::refreshObjectQualityTime = 0;
  FollowCityLimits();
}

// The level q reaches only the tree distances, the car and the view; the QualityToV3 calls are not
// given it. At 0.5 the tree distance is 650.
void ManageQuality::SetQuality(float q) {
  if (Config::DEBUG) Log::Info("QUALITY : ", q);
  PixelError = QualityToV3(PixelError_C);
  BaseMapDistance = QualityToV3(BaseMapDistance_C);
  ObjectDistance = QualityToV3(ObjectDistance_C);
  CameraDistance = QualityToV3(CameraDistance_C);
  GrassDistance = QualityToV3(GrassDistance_C);
  CameraCullingSmall = QualityToV3(CameraCullingSmall_C);
  CameraCullingMedium = QualityToV3(CameraCullingMedium_C);
  CameraCullingLarge = QualityToV3(CameraCullingLarge_C);
  TreeDistance = Lerp(TreeDistance_C.x, TreeDistance_C.y, q);
  TreeBillboard = Lerp(TreeBillboard_C.x, TreeBillboard_C.y, q);
  TreeFadeBillboard = Lerp(TreeFadeBillboard_C.x, TreeFadeBillboard_C.y, q);

  SetCarQuality(q);
  for (const Ref<Terrain>& terrain : allTerrain) {
    if (terrain) SetTerrainQuality(*terrain);
  }
  SetViewQuality(q);
  if (myFTS) {
    myFTS->carCount = RoundToInt(QualityToV3(FTSnbCarCity_C));
    myFTS->closeRange = QualityToV3(FTSdistImposter_C);
  }
}

void ManageQuality::SetCarQuality(float q) const {
  const Ref<SceneObject> interior = Config::MyPlayer ? Config::MyPlayer->InteriorHD : nullptr;
  // The test is strict, so a level of exactly 0.5 hides the interior and uses plain glass. A car
  // without an interior has reflecting glass at every level.
  const bool seeInside = !interior || q > 0.5f;
  if (interior) interior->SetActive(seeInside);
  if (GlassCar) GlassCar->SetShader(seeInside ? kReflectingGlass : kPlainGlass);
}

void ManageQuality::SetTerrainQuality(Terrain& terrain) const {
  terrain.pixelError = PixelError;
  terrain.baseMapDistance = BaseMapDistance;
  terrain.treeDistance = TreeDistance;
  terrain.treeBillboardDistance = TreeBillboard;
  terrain.treeCrossFadeLength = TreeFadeBillboard;
  terrain.detailDensity = GrassDistance > 0 ? 1 : 0;
  terrain.detailDistance = GrassDistance;
}

void ManageQuality::SetViewQuality(float q) const {
  // Published for the distance switches, which read it from Config.
  Config::ObjectDistance = ObjectDistance;
  mainCamera->farClip = CameraDistance;
  // The sky is scaled with the far clip: at 1000 the cube is about 520 by 650 by 650.
  if (SkyboxCube) SkyboxCube->SetLocalScale(Vec3(0.8f, 1, 1) * 0.92f * std::sqrt(0.5f * Square(CameraDistance)));
  mainCamera->vertexLit = q == 0;
  SetCullDistances(*mainCamera, CameraCullingSmall, CameraCullingMedium, CameraCullingLarge);
}

// Crossing the city's edge changes only the number of cars.
void ManageQuality::FollowCityLimits() {
  if (!Config::MyPlayer) return;
  const bool inCity = Utils::DistanceFast(Config::MyPlayer->Object().Position(), cityCenter) <= citySize;
  // The exchange comes before the spawner test, so isInCity stays current even without traffic.
  if (std::exchange(isInCity, inCity) == inCity || !myFTS) return;
  myFTS->carCount = TruncateToInt(QualityToV3(inCity ? FTSnbCarCity_C : FTSnbCarOffroad_C));
}

// Writes the same table of the main camera as SetViewQuality, so whichever runs later decides.
void CameraCulling::OnFirstFrame() { SetCullDistances(*Camera::Main(), 100, 200, 400); }

void DetailShow::OnCreate() {
  Environment::Current().pixelLights = 0;
  hideDetail();
}

void DetailShow::setLowQuality() { SetLighting(true); }
void DetailShow::setHighQuality() { SetLighting(false); }

// The details are destroyed, not hidden, so setHighQuality cannot bring them back.
void DetailShow::hideDetail() {
  for (const Ref<SceneObject>& detail : allGameObject) {
    if (detail) detail->Destroy();
  }
}

}  // namespace cs
