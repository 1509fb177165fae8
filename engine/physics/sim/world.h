#pragma once

#include <array>

#include "engine/physics/body.h"
#include "engine/physics/sim/broadphase.h"
#include "engine/physics/sim/contacts.h"
#include "engine/physics/sim/solver.h"

namespace cs::sim {

class Link;
class Wheel;

/// Everything simulated, and the order of a step. The scene only notes its changes here; they are read in Sync, before
/// a step or a cast, so the game may change anything at any time.
class World {
 public:
  World() { m_layerMatrix.fill(kAllLayers); }
  static World& Get();

  void Sync();
  void Step(float seconds);

  void Add(Rigid& rigid) { m_rigids.push_back(&rigid); }
  void Add(Link& link) { m_links.push_back(&link); }
  void Add(Wheel& wheel) { m_wheels.push_back(&wheel); }
  void Remove(Rigid& rigid);
  void Remove(Link& link) { std::erase(m_links, &link); }
  void Remove(Wheel& wheel) { std::erase(m_wheels, &wheel); }
  void NotePlacement(Body& body) { m_placedBodies.emplace_back(body); }
  void NotePlacement(Collider& collider) { m_placedColliders.emplace_back(collider); }
  void NoteAwake(Rigid& rigid) { m_awake.push_back(&rigid); }
  std::uint64_t NextSerial() { return ++m_lastSerial; }

  bool LayersCollide(int a, int b) const { return m_layerMatrix[a] & MaskOf(b); }
  void SetLayersCollide(int a, int b, bool collide);

  Solver solver;
  Broadphase broadphase;
  Contacts contacts;

 private:
  void ReadOrders(float step);
  void RunPiece(float seconds, int iterations);
  void WritePoses();
  void Settle(float step);

  std::vector<Rigid*> m_rigids;
  std::vector<Rigid*> m_awake;
  std::vector<Rigid*> m_carried;  // those below another body in the scene
  std::vector<Link*> m_links;
  std::vector<Wheel*> m_wheels;
  std::vector<Ref<Body>> m_placedBodies;
  std::vector<Ref<Collider>> m_placedColliders;
  std::array<LayerMask, 32> m_layerMatrix;
  std::uint64_t m_lastSerial = 0;
};

}  // namespace cs::sim
