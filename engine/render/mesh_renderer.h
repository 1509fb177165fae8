#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace cs {

/// Draws a mesh at its object, with one material a slot.
class MeshRenderer : public Component {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, MaterialPtr material = {});

  MeshPtr mesh;
  std::vector<MaterialPtr> materials;
  bool castShadows = true;
  bool receiveShadows = true;
  float minDistance = 0;  // from the camera; with maxDistance this makes levels of detail
  float maxDistance = kInfinity;

  /// This renderer's own copy, made on first use, so that a change shows nowhere else.
  Material& OwnMaterial(int slot = 0);
  Mesh& OwnMesh();
  Bounds WorldBounds() const;
};

/// A flat picture in its object's XY plane, unlit and blended. Equal orders draw oldest first.
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = kWhite;
  float texelsPerUnit = 100;
  int order = 0;
};

/// A ribbon that its object leaves behind.
class TrailRenderer : public Component {
 public:
  MaterialPtr material;
  float time = 0.5f;  // seconds a point lasts
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
  bool emitting = true;
};

}  // namespace cs
