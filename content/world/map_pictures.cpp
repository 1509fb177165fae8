/*
 * Paints a picture of a whole map and one of each track, and hands them out as textures. A chart
 * samples land colours pixel by pixel and draws roads over them in the same frame. The gallery
 * starts the full set for a layout on the first request, on worker threads, and afterwards serves
 * the stored futures. It finds layouts by address and its painting jobs hold references, so a
 * layout must stay alive, in place and unchanged.
 */
#include <future>
#include <map>
#include <mutex>

#include "content/modelling/painter.h"
#include "content/modelling/palette.h"
#include "content/world/layout/map_plan.h"
#include "content/world/world.h"
#include "engine/math/format.h"
#include "engine/render/paintings.h"
#include "engine/render/terrain.h"

namespace cs::world {
namespace {

constexpr int kMapPixels = 1024;
constexpr glm::ivec2 kTrackPixels{384, 256};
const Color kRoadInk = palette::kChalk;
const Color kCasingInk = palette::kGraphite;
const Color kTrackInk = palette::kOrange;

/// A view of the map from above.
class Chart {
 public:
  Chart(const Layout& layout, glm::ivec2 pixels, Vec2 centre, float metresPerPixel, float heading)
      : m_layout(layout),
        m_painter(pixels.x, pixels.y),
        m_frame{centre, {}, heading},
        m_metresPerPixel(metresPerPixel) {}

  void PaintLand(float brightness) {
    // Runs from pixel to map: the offset from the picture's middle is scaled to metres, then
    // turned and shifted by the frame. PixelOf is the exact inverse, and the two must change
    // together or roads would slide off the land.
    m_painter.Fill(Ink([&](Vec2 pixel) {
      return LandColor(m_frame.ToMap((pixel - m_painter.Size() / 2.f) * m_metresPerPixel)).Shaded(brightness);
    }));
    for (const Yard& yard : m_layout.plan->yards) PaintArea(yard.area, palette::kConcrete.Shaded(0.75f * brightness));
  }

  void PaintLine(const CentreLine& line, float width, Color color) {
    const std::vector<Vec3> points = line.Stretch(0, line.Length(), 10);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      m_painter.Line(PixelOf(OnMap(points[i])), PixelOf(OnMap(points[i + 1])), width, color);
    }
  }

  void PaintStartLine(const Track& track) {
    // The two points serve just to find the direction across the track. The mark's length is then
    // fixed at 9 pixels each way, so it reads the same at any scale.
    const Vec2 left = PixelOf(OnMap(track.line.PointAt(0, -1)));
    const Vec2 right = PixelOf(OnMap(track.line.PointAt(0, 1)));
    const Vec2 middle = (left + right) / 2.f, reach = Normalized(right - left) * 9.f;
    m_painter.Line(middle - reach, middle + reach, 8, kCasingInk).Line(middle - reach, middle + reach, 4, kRoadInk);
  }

  void PaintStation(const FillingStation& station) {
    const Vec2 pixel = PixelOf(OnMap(station.pose.position + station.pose.rotation * kRight * 30.f));
    m_painter.Circle(pixel, 10, kRoadInk).Circle(pixel, 8.5f, palette::kRed);
    m_painter.Text("local_gas_station", pixel, 13, kRoadInk, Font::Icons);
  }

  Image Take() { return m_painter.Take(); }

 private:
  // Undoes the frame in reverse order: shift, turn by the opposite heading, then scale.
  Vec2 PixelOf(Vec2 point) const {
    return Area{{}, {}, -m_frame.heading}.ToMap(point - m_frame.centre) / m_metresPerPixel + m_painter.Size() / 2.f;
  }

  void PaintArea(const Area& area, Color color) {
    std::vector<Vec2> corners;
    for (const Vec2& corner : area.Corners()) corners.push_back(PixelOf(corner));
    m_painter.Polygon(corners, color);
  }

  Color LandColor(Vec2 point) const {
    const MapPlan& plan = *m_layout.plan;
    const float height = m_layout.TerrainHeight(point);
    const float dry = height - plan.seaLevel;
    // The water darkens with depth and reaches its full tone 8 m down. Above sea level this value
    // is meaningless, but the last blend then picks the land.
    const Color water = Lerp(Lerp(palette::kSea, palette::kTeal, 0.5f), palette::kSea.Shaded(0.8f), -dry / 8);

    const Vec3 normal = m_layout.terrain->NormalAt(point.x + kMapSize / 2, point.y + kMapSize / 2);
    // Layers are blended in order, each covering the one before: sand gives way to grass between
    // 1.8 and 3 m above the sea, rock takes over on steep slopes, and snow covers both.
    Color land = Lerp(plan.colors.sand, plan.colors.grass, SmoothStep(1.8f, 3, dry));
    // The upward part of the normal is the cosine of the slope, so rock starts at about 26 degrees
    // and is complete at about 40.
    land = Lerp(land, plan.colors.rock, SmoothStep(0.9f, 0.76f, normal.y));
    land = Lerp(land, palette::kSnow, SmoothStep(plan.snowLine - 10, plan.snowLine + 10, height));
    // Level ground is shaded by 0.92, and slopes facing +z or -x come out brighter. Water and land
    // cross over within 0.2 m of sea level.
    return Lerp(water, land.Shaded(0.92f + 0.35f * (normal.z - normal.x)), SmoothStep(-0.2f, 0.2f, dry));
  }

  const Layout& m_layout;
  Painter m_painter;
  Area m_frame;
  float m_metresPerPixel;
};

Image PaintMap(const Layout& layout) {
  Chart chart(layout, glm::ivec2(kMapPixels), {}, kMapSize / kMapPixels, 0);
  chart.PaintLand(1);
  // The dark casings are finished before the first bright line, otherwise a later road's casing
  // would cut across an earlier road at their junction.
  for (const Road& road : layout.roads) chart.PaintLine(road.line, 9, kCasingInk);
  for (const Road& road : layout.roads) {
    chart.PaintLine(road.line, 5.5f, road.kind == RoadKind::Circuit ? kTrackInk : kRoadInk);
  }
  for (const FillingStation& station : layout.stations) chart.PaintStation(station);
  return chart.Take();
}

Image PaintTrack(const Layout& layout, const Track& track) {
  Bounds bounds;
  for (const Vec3& point : track.line.Points()) bounds.Add(point);
  Vec2 extent = OnMap(bounds.Size());
  // A track longer from north to south is turned a quarter, so its long side follows the picture's
  // long side.
  const bool tall = extent.y > extent.x;
  if (tall) std::swap(extent.x, extent.y);
  // The track may fill 72 percent of the picture, about 276 by 184 pixels. A track of 600 by 300 m
  // needs 2.17 and 1.63 metres per pixel, and the larger value is used so that both sides fit.
  const Vec2 fit = extent / (0.72f * Vec2(kTrackPixels));

  Chart chart(layout, kTrackPixels, OnMap(bounds.Center()), std::max(fit.x, fit.y), tall ? 90.f : 0.f);
  chart.PaintLand(0.7f);
  for (const Road& road : layout.roads) chart.PaintLine(road.line, 6, palette::kAsphalt);
  chart.PaintLine(track.line, 15, kCasingInk.Shaded(0.5f));
  chart.PaintLine(track.line, 9, kTrackInk);
  chart.PaintStartLine(track);
  return chart.Take();
}

/// Every picture of a map, painted once for the whole run on worker threads, from the first time one is asked for.
class Gallery {
 public:
  static Gallery& Get() {
    static Gallery gallery;
    return gallery;
  }

  /// The map's picture for `track` -1, else the track's own.
  std::shared_future<Image> Picture(const Layout& layout, int track) {
    // Guards the map and the one-time start below, so two callers cannot both start the same set.
    // Painting itself is not done under the lock.
    const std::lock_guard lock(m_mutex);
    // The lookup creates an empty list for a new layout, and emptiness is the sign that painting
    // has not been started.
    std::vector<std::shared_future<Image>>& pictures = m_pictures[&layout];
    if (pictures.empty()) {
      pictures.push_back(Paintings::Start([&layout] { return PaintMap(layout); }));
      for (const Track& each : layout.tracks) {
        pictures.push_back(Paintings::Start([&layout, &each] { return PaintTrack(layout, each); }));
      }
    }
    // The whole map is in place 0 and track i in place i + 1, so -1 needs no special case.
    return pictures.at(std::size_t(track + 1));
  }

 private:
  std::mutex m_mutex;
  std::map<const Layout*, std::vector<std::shared_future<Image>>> m_pictures;
};

TexturePtr FromGallery(glm::ivec2 pixels, std::shared_future<Image> picture) {
  // The texture's painter waits in get() until the worker is done. A shared future can be read
  // repeatedly, so several textures may draw on one picture.
  return Texture::Painted(pixels.x, pixels.y, [picture = std::move(picture)] { return picture.get(); });
}

}  // namespace

// Drops the returned future on purpose: the request alone starts the whole set, tracks included.
void PaintPictures(const Layout& layout) { Gallery::Get().Picture(layout, -1); }

TexturePtr MapPicture(const Layout& layout) {
  return FromGallery(glm::ivec2(kMapPixels), Gallery::Get().Picture(layout, -1));
}

TexturePtr TrackPicture(const Layout& layout, const Track& track) {
  // Tracks are compared by address, so a copy of a track is not found and throws.
  const auto index = std::ranges::find_if(layout.tracks, [&](const Track& each) { return &each == &track; });
  if (index == layout.tracks.end()) throw std::invalid_argument(Concat("\"", track.name, "\" is not on this map"));
  return FromGallery(kTrackPixels, Gallery::Get().Picture(layout, int(index - layout.tracks.begin())));
}

}  // namespace cs::world
