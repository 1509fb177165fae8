/*
 * Advances the physics by one step through the single World that Start makes and Stop destroys. A
 * step reads the scene's changes and orders, cuts its time into equal pieces, and in each piece
 * accelerates, collides, solves and moves the awake bodies. Settling then writes poses back, and
 * the contact report comes last, when the scene already shows the result. The awake list drives
 * the work inside a piece, so a sleeping body costs nothing there until something wakes it.
 */
#include "engine/physics/sim/world.h"

#include "engine/physics/sim/fixture.h"
#include "engine/physics/sim/link.h"
#include "engine/physics/sim/rigid.h"
#include "engine/physics/sim/wheel.h"
#include "engine/physics/simulation.h"

namespace cs::sim {
namespace {

constexpr int kMostPieces = 12;
constexpr int kIterations = 10;
/// A chain under load stretches and whips unless it is solved often and well.
constexpr int kChainPieces = 6, kChainIterations = 20;

std::unique_ptr<World> theWorld;

}  // namespace

// Valid only between Start and Stop, as the pointer is not checked.
World& World::Get() { return *theWorld; }

void World::Remove(Rigid& rigid) {
  std::erase(m_rigids, &rigid);
  if (rigid.IsAwake()) std::erase(m_awake, &rigid);
}

void World::SetLayersCollide(int a, int b, bool collide) {
  if (LayersCollide(a, b) == collide) return;
  // The early return proves that the bit differs, so flipping it sets it. A layer paired with
  // itself must flip once, as a second flip would undo the first.
  m_layerMatrix[a] ^= MaskOf(b);
  if (a != b) m_layerMatrix[b] ^= MaskOf(a);
  for (Rigid* rigid : m_rigids) {
    rigid->Repair();
    rigid->Wake();
  }
}

void World::Sync() {
  // Bodies are read before colliders, and the broadphase is balanced once, after all of them have
  // been read.
  for (const Ref<Body>& body : m_placedBodies) {
    if (body) Rigid::Of(*body).ReadPlacement();
  }
  m_placedBodies.clear();
  for (const Ref<Collider>& collider : m_placedColliders) {
    if (collider) Fixture::Of(*collider).Read();
  }
  m_placedColliders.clear();
  broadphase.Balance();
}

void World::Step(float seconds) {
  ReadOrders(seconds);

  const bool chains = std::ranges::any_of(m_links, &Link::IsInMovingChain);
  int pieces = chains ? kChainPieces : 1;
  for (Rigid* rigid : m_awake) {
    rigid->BeginStep(seconds);
    // The neediest body decides for all, up to the cap: needs of 4 and 30 give max(4, 12) = 12
    // pieces, so a step of 0.024 s runs as 12 of 0.002 s. A moving chain raises the minimum to 6.
    pieces = std::max(pieces, std::min(rigid->PiecesNeeded(seconds), kMostPieces));
  }
  for (int piece = 0; piece < pieces; ++piece) {
    RunPiece(seconds / float(pieces), chains ? kChainIterations : kIterations);
  }
  contacts.TestReviewed();

  Settle(seconds);
  contacts.Report();
}

void World::ReadOrders(float step) {
  Sync();
  m_carried.clear();
  for (Rigid* rigid : m_rigids) {
    rigid->ReadOrders(step);
    if (rigid->Depth() > 0) m_carried.push_back(rigid);
  }
  // Reads whatever placements were noted while the bodies took their orders, before links and
  // wheels take theirs.
  Sync();
  for (Link* link : m_links) link->ReadOrders();
  for (Wheel* wheel : m_wheels) wheel->ReadOrders();
}

void World::RunPiece(float seconds, int iterations) {
  for (Rigid* rigid : m_awake) rigid->Accelerate(seconds);

  contacts.BeginPiece();
  for (Link* link : m_links) link->Constrain();
  // By index, as a body that is hit wakes and joins the list.
  for (std::size_t i = 0; i < m_awake.size(); ++i) contacts.Collide(*m_awake[i]);
  solver.Solve(seconds, iterations);
  contacts.RecordImpulses();

  for (Rigid* rigid : m_awake) rigid->Advance(seconds);
  // A second loop, so that triggers are tested only once every awake body has moved.
  for (const Rigid* rigid : m_awake) {
    for (const Fixture* fixture : rigid->fixtures) contacts.TestTriggers(*fixture);
  }
}

void World::Settle(float step) {
  for (Rigid* rigid : m_awake) rigid->EndStep(step);
  WritePoses();
  for (Rigid* rigid : m_awake) {
    // After the move, so that the game reads contacts that belong to the pose it sees.
    for (Wheel* wheel : rigid->wheels) wheel->FindGround();
    rigid->SleepIfRested();
  }
  // Left until the loop is over, as erasing inside it would upset the iteration.
  std::erase_if(m_awake, [](const Rigid* rigid) { return !rigid->IsAwake(); });
}

void World::WritePoses() {
  for (Rigid* rigid : m_awake) {
    if (rigid->Depth() == 0) rigid->WritePose();
  }
  // The objects of these have just moved with their parents. A kinematic one goes along; a dynamic one does not.
  std::ranges::sort(m_carried, {}, [](const Rigid* rigid) { return std::pair(rigid->Depth(), rigid->serial); });
  // Parents come before children, as writing a parent moves the objects below it; the serial
  // settles ties. Sleeping bodies are in this list too.
  for (Rigid* rigid : m_carried) {
    if (rigid->IsKinematic() && !rigid->WasAimed()) {
      // The body trails its object here, so the difference is noted as a placement for the next
      // Sync to read.
      if (!IsSame(rigid->body.Object().WorldPose(), rigid->ObjectPose())) rigid->NotePlacement();
    } else {
      rigid->WritePose();
    }
  }
}

}  // namespace cs::sim

namespace cs::Simulation {

void Start() { sim::theWorld = std::make_unique<sim::World>(); }
void Stop() { sim::theWorld.reset(); }
void Step(float seconds) { sim::theWorld->Step(seconds); }

}  // namespace cs::Simulation
