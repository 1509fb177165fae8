/*
 * Builds the roof, windows and pillars that stand on a car body. The constructor lists posts from
 * the middle of the rear window along one side to the middle of the windscreen; AddTo turns each
 * into a rib of points from deck to roof ridge, and FinishOf picks the material for each step
 * between them. A post's `ahead` names what lies between it and the next, so posts must be added
 * in their order round the car. Lower detail takes the same path with fewer posts and points.
 */
#include "content/cars/body/shell.h"

namespace cs::cars {
namespace {

constexpr float kRoofCamber = 0.085f;
constexpr float kBulge = 0.025f;
constexpr float kArch = 0.035f;  // how much a sloping line rises in the middle, for each metre that it runs
constexpr Slope kWindscreenBow{0.2f, 0.09f};  // how far the glass's corners lie behind its middle
constexpr Slope kRearWindowBow{0.08f, 0.05f};
constexpr float kPillarWidth = 0.07f;

enum class Pane { Windscreen, SideWindow, RearWindow, DarkPillar, Painted };

/// A line up the glasshouse, between (x, z) points, and what lies between it and the next one forward.
struct Post {
  Vec2 foot{}, top{};
  Vec2 outwards{};
  Pane ahead = Pane::Painted;
};

/// Raises the glasshouse from the deck, post by post from the rear window round to the windscreen.
class Cabin {
 public:
  Cabin(const BodySurface& surface, const CabinShape& shape, Detail detail)
      : m_surface(surface), m_shape(shape), m_full(detail == Detail::Full) {
    AddRearPosts();
    AddSidePosts();
    AddFrontPosts();
  }

  void AddTo(Shell& shell) const {
    std::vector<Shell::Rib> ribs;
    for (const Post& post : m_posts) ribs.push_back(RibOf(post));
    shell.Skin(ribs, [&](int post, int step) { return FinishOf(m_posts[post].ahead, step); });
  }

 private:
  /// On the side wall, or as a share of the way from the middle out to an inset from it.
  void AddPost(Slope at, Vec2 outwards, Pane ahead, float inset = 0, float share = 1) {
    const float footX = m_surface.SectionAt(at.foot)[BodySurface::kBelt].x - inset;
    // The inset narrows the top by only 0.7 of what it takes from the foot. With a roof half-width
    // of 0.5, an inset of 0.1 and a share of 0.55, the top lies at x 0.2365; share 0 puts a post
    // on the middle line.
    const float topX = m_shape.roofHalfWidth - inset * 0.7f;
    m_posts.push_back({{footX * share, at.foot}, {topX * share, at.top}, Normalized(outwards), ahead});
  }

  void AddRearPosts() {
    const auto behind = [&](float bow, float more = 0) -> Slope {
      return {m_shape.rearWindow.foot + kRearWindowBow.foot * bow + more,
              m_shape.rearWindow.top + kRearWindowBow.top * bow + more};
    };
    AddPost(behind(0), {0, -1}, Pane::RearWindow, 0, 0);
    if (m_full) AddPost(behind(0.3f), {0.1f, -1}, Pane::RearWindow, 0.1f, 0.55f);
    AddPost(behind(1), {0.4f, -1}, Pane::Painted, 0.1f);
    if (m_full) AddPost(behind(1, 0.09f), {1, -0.3f}, Pane::Painted);
  }

  void AddSidePosts() {
    AddPost(m_shape.sideGlassEnd, {1, 0}, Pane::SideWindow);
    if (!m_full) return;
    // Walked backwards because posts go from rear to front, so the list itself must run from front
    // to rear.
    for (auto pillar = m_shape.pillars.rbegin(); pillar != m_shape.pillars.rend(); ++pillar) {
      // A pillar at 0 gets its foot from -0.035 to 0.035 and its top from -0.091 to -0.021, so it
      // leans back with parallel edges.
      const Slope rearEdge{*pillar - kPillarWidth / 2, *pillar - kPillarWidth * 1.3f};
      AddPost(rearEdge, {1, 0}, Pane::DarkPillar);
      AddPost({rearEdge.foot + kPillarWidth, rearEdge.top + kPillarWidth}, {1, 0}, Pane::SideWindow);
    }
  }

  void AddFrontPosts() {
    const auto ahead = [&](float bow) -> Slope {
      return {m_shape.windscreen.foot - kWindscreenBow.foot * bow, m_shape.windscreen.top - kWindscreenBow.top * bow};
    };
    // The glass's corner is at bow 1, so the stretch from this post to the next is the painted
    // windscreen pillar, 0.15 long at the foot.
    AddPost(ahead(1.75f), {1, 0.25f}, Pane::Painted);
    AddPost(ahead(1), {0.5f, 1}, Pane::Windscreen, 0.055f);
    if (m_full) AddPost(ahead(0.28f), {0.15f, 1}, Pane::Windscreen, 0.055f, 0.55f);
    AddPost(ahead(0), {0, 1}, Pane::Windscreen, 0, 0);
  }

  float RoofAt(float z) const {
    const float peak = Lerp(m_shape.windscreen.top, m_shape.rearWindow.top, 0.4f);
    // InverseLerp stays 0 on the far side of the peak, so only one drop acts at a time. With the
    // tops at 0.4 and -0.6 the peak is at 0, and z 0.2 loses a quarter of frontDrop.
    return m_shape.height - m_shape.frontDrop * Square(InverseLerp(peak, m_shape.windscreen.top, z)) -
           m_shape.rearDrop * Square(InverseLerp(peak, m_shape.rearWindow.top, z));
  }

  Shell::Rib RibOf(const Post& post) const {
    // A post's points are (x, z), so foot.y is a z. The foot sinks 0.012 into the deck to leave no
    // gap.
    const Vec3 foot(post.foot.x, m_surface.DeckAt(post.foot.y, post.foot.x) - 0.012f, post.foot.y);
    const Vec3 eave(post.top.x, RoofAt(post.top.y) - kRoofCamber, post.top.y);
    const Vec3 outwards(post.outwards.x, 0, post.outwards.y);
    Shell::Rib rib;
    const auto add = [&](Vec3 point) {
      // Unfolded, the walls lie flat round the roof.
      const Vec3 flat = point + outwards * std::max(0.f, eave.y - point.y);
      rib.push_back({m_surface.Rounded(point, BodySurface::kBelt),
                     {unwrap::kCabinStart + flat.z - m_shape.rearWindow.foot, unwrap::kCabinLine + flat.x}});
    };
    const auto wall = [&](float share) {
      const Vec3 swell = outwards * kBulge + kUp * (kArch * std::abs(eave.z - foot.z));
      // The last factor is 0 at foot and eave and 1 halfway, so the swelling leaves both ends in
      // place.
      return Lerp(foot, eave, share) + swell * (4 * share * (1 - share));
    };
    const auto roof = [&](Vec3 point, float below) { return Vec3(point.x, RoofAt(point.z) - below, point.z); };

    // The three posts of the rear window face backwards enough for this; the painted one after
    // them, at about -0.29, takes 0.08.
    const float sill = post.outwards.y < -0.5f ? m_shape.rearWindowSill : 0.08f;
    const Vec3 ridge(0, 0, Clamp(eave.z, m_shape.rearWindow.top + 0.25f, m_shape.windscreen.top - 0.25f));
    add(foot);
    if (m_full) {
      add(wall(sill));
      add(wall(Lerp(sill, 1, 0.5f)));
    }
    add(eave);
    const Vec3 rail = eave - outwards * Vec3(0.05f, 0, 0.08f);
    if (m_full) {
      add(roof(rail, 0.04f));
      add(roof(Lerp(rail, ridge, 0.4f), 0.01f));
    }
    add(roof(ridge, 0));
    return rib;
  }

  Finish FinishOf(Pane pane, int step) const {
    // Must match the points that RibOf adds up to the eave: four in full detail, two otherwise.
    const int firstRoofStep = m_full ? 3 : 1;
    if (step >= firstRoofStep) return m_shape.blackRoof ? kBlackGloss : kPaint;
    if (pane == Pane::Painted) return kPaint;
    // The strip below the glass. Lower detail has no such step, so its glass starts at the foot.
    if (m_full && step == 0) return pane == Pane::RearWindow ? kPaint : kPlastic;
    return pane == Pane::DarkPillar ? kVoid : kGlass;
  }

  const BodySurface& m_surface;
  const CabinShape& m_shape;
  bool m_full;
  std::vector<Post> m_posts;
};

}  // namespace

void AddCabin(Shell& shell, const BodySurface& surface, const CabinShape& cabin, Detail detail) {
  // An open car gets no glasshouse at all, so the shell is left as it was.
  if (!cabin.open) Cabin(surface, cabin, detail).AddTo(shell);
}

}  // namespace cs::cars
