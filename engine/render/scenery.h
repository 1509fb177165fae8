#pragma once

#include <map>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace cs {

class DrawQueue;
struct View;

/// Something that stands still, at its levels of detail.
struct SceneryModel {
  struct Level {
    MeshPtr mesh;
    float until = kInfinity;  // metres from the camera, at a detail of 1
  };
  std::vector<Level> levels;  // nearest first; nothing shows beyond the last
  MaterialPtr material;
  bool castShadows = true;
  int layer = 0;  // the camera's cull distance for it applies too
};
using SceneryModelPtr = std::shared_ptr<const SceneryModel>;

/// Many things that never move, culled by cell and drawn in few calls. Placements are in world space.
class Scenery : public Listed<Scenery> {
 public:
  Scenery();
  ~Scenery() override;

  void Add(const SceneryModelPtr& model, const Mat4& placement, Color tint = kWhite);
  /// One piece already in world space, such as a stretch of road.
  void Add(MeshPtr mesh, MaterialPtr material, bool castShadows = false, float until = kInfinity);
  /// A box that some scenery on `layer`, shown up to `until` away, fills and closes at every level, so that whatever
  /// lies wholly behind it from the eye need not be drawn. `pose` is of its middle.
  void AddOccluder(const Pose& pose, Vec3 size, int layer, float until = kInfinity);

  /// What the view shows, and the shadows it casts when the shadow map of what never moves is drawn anew.
  void Submit(const View& view, DrawQueue& queue);
  /// Grows whenever any scenery is added, shown or hidden.
  static int Changes() { return s_changes; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Thing {
    Bounds bounds;
    glm::mat3x4 rows;  // of the placement
    Color32 tint;
    int kind = 0;
  };
  struct Cell {
    Bounds bounds;
    std::vector<Thing> things;
  };
  /// A cell where a view's walk through them all finds it.
  struct Placed {
    Bounds bounds;
    const Cell* cell;
  };
  /// A model, apart from its mirror image, which winds the other way.
  struct Kind {
    SceneryModelPtr model;
    Bounds bounds;
    bool mirrored = false;
  };

  struct Occluder {
    Pose pose;
    Vec3 half;  // size
    Bounds bounds;
    int layer = 0;
    float until = kInfinity;
  };
  /// An occluder as one view tests it.
  struct Sighted {
    const Occluder* occluder;
    float distance;  // from the eye
    Quat toLocal;    // into the occluder's frame
    Vec3 eye;        // in that frame
    Vec3 ahead;      // from the eye to the occluder's middle, of length 1
    float cone;      // the cosine of half the angle of a cone from the eye that holds the occluder; -1 for none
  };
  class Batches;

  /// The occluders worth testing against in this view, nearest first, into `m_sighted`.
  void FindOccludersInSight(const View& view);
  static bool Hides(const Sighted& sighted, const Bounds& box, Vec3 eye);
  /// Those of `m_sighted` that may hide something in a cell, into `m_aroundCell`: the others hide none of it.
  void FindOccludersAround(const Bounds& cell, Vec3 eye);

  int KindOf(const SceneryModelPtr& model, bool mirrored);
  /// The cells in the order of their places, laid out anew after any was added to.
  const std::vector<Placed>& CellsInOrder();
  /// The cells the view sees, nearest first, into `m_cellsInSight`.
  void FindCellsInSight(const View& view);
  void SubmitCasters(const View& view, DrawQueue& queue);

  static inline int s_changes = 0;

  std::vector<Kind> m_kinds;
  std::map<std::pair<const SceneryModel*, bool>, int> m_kindIndices;
  std::map<std::pair<int, int>, Cell> m_cells;
  std::vector<Placed> m_cellsInOrder;
  bool m_cellsMoved = false;
  std::vector<Occluder> m_occluders;
  int m_mostLevels = 0;

  // Kept from view to view, so that gathering one allocates nothing.
  std::unique_ptr<Batches> m_batches;
  std::vector<std::pair<float, const Cell*>> m_cellsInSight;
  std::vector<Sighted> m_sighted;
  std::vector<const Sighted*> m_aroundCell;
};

}  // namespace cs
