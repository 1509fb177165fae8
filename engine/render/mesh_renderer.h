#pragma once

#include <deque>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace cs {

class DrawQueue;
struct View;

/// Draws a mesh at its object, with one material a slot.
class MeshRenderer : public Listed<MeshRenderer> {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  bool castShadows = true;
  /// A coarser mesh in the same place, with the first material, casts the shadow instead, if set: the outline is all
  /// that the shadow map keeps.
  MeshPtr shadowMesh;
  bool receiveShadows = true;
  float minDistance = 0;  // from the camera; with maxDistance this makes levels of detail
  float maxDistance = kInfinity;

  /// This renderer's own copy, made on first use, so that a change shows nowhere else.
  Material& OwnMaterial(int slot = 0);
  Mesh& OwnMesh();
  Bounds WorldBounds() const;

  void CopyTo(SceneObject& copy) const override;
  void Submit(const View& view, DrawQueue& queue) const;

 private:
  // The copies made so far, to tell them from what was assigned since.
  mutable std::vector<std::weak_ptr<Material>> m_ownMaterials;
  mutable std::weak_ptr<Mesh> m_ownMesh;
};

/// A flat picture in its object's XY plane, unlit and blended. Equal orders draw oldest first.
class SpriteRenderer : public Listed<SpriteRenderer> {
 public:
  Sprite sprite;
  Color color = kWhite;
  float texelsPerUnit = 100;
  int order = 0;

  static void SubmitAll(const View& view, DrawQueue& queue);
};

/// A ribbon that its object leaves behind.
class TrailRenderer : public Listed<TrailRenderer> {
 public:
  MaterialPtr material;
  float time = 0.5f;  // seconds a point lasts
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
  bool emitting = true;

  void OnLateFrame() override;
  void OnDisable() override;
  void Submit(const View& view, DrawQueue& queue) const;

 private:
  struct Point {
    Vec3 position;
    float laidAt = 0;
    bool joined = false;  // to the point before it
  };
  std::deque<Point> m_points;  // oldest first
  bool m_wasEmitting = false;
};

}  // namespace cs
