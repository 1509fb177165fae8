/*
 * Emits particles and draws them as quads. A particle keeps only the values of its birth; nothing
 * moves it from frame to frame, as PositionAt computes its place from its age. OnLateFrame
 * advances the system's clock, drops the expired, then emits the pending burst and the births owed
 * by time and distance. Submit reads the same clock, so it may run for several views without
 * changing the system.
 */
#include "engine/render/particles.h"

#include "engine/render/draw_queue.h"
#include "engine/render/view.h"
#include "engine/scene/run_state.h"

namespace cs {
namespace {

constexpr float kJumpSpeed = 200;  // m/s: anything faster was placed, not driven
constexpr float kFaintest = 0.012f;

// A particle fades as it grows from one to the other of these shares of the picture's height: it would hide the road,
// and cost more to fill than the rest of the frame.
constexpr float kFadeFromShare = 0.45f, kGoneAtShare = 0.9f;

/// Each system has its own generator, so that looks never disturb the game's random numbers.
RunState<std::uint64_t> systemsStarted;

float Pick(Random& random, const Between<float>& range) { return Lerp(range.low, range.high, random.Float()); }

Vec3 DirectionInCone(Random& random, float degrees) {
  // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap. The
  // axis is local z, and 0 degrees gives exactly that.
  const float along = Lerp(1, std::cos(degrees * kDegToRad), random.Float());
  const float across = std::sqrt(std::max(0.f, 1 - along * along));
  const float turn = random.Float(0, kTwoPi);
  return {across * std::cos(turn), across * std::sin(turn), along};
}

const Material& PuffMaterial() {
  static const Material material(Shaders::kPuff);
  return material;
}

}  // namespace

void ParticleSystem::Play() {
  Object().ForEach<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Begin() {
  // A looping system that already plays is left alone, while a one-shot starts over with a fresh
  // burst.
  if (m_playing && loop) return;
  m_playing = true;
  m_playedFor = 0;
  m_burstDue = burst;  // at the end of the frame, once the object is placed and the fields are set
}

void ParticleSystem::Stop() {
  // Only births end here. Living particles fly on, and IsPlaying stays true until the last has
  // been dropped.
  Object().ForEach<ParticleSystem>([](ParticleSystem& system) { system.m_playing = false; });
}

void ParticleSystem::Clear() {
  m_particles.clear();
  m_firstDeath = kInfinity;
  m_burstDue = 0;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(Object().Position(), 0);
}

bool ParticleSystem::IsPlaying() const { return m_playing || !m_particles.empty(); }

int ParticleSystem::ParticleCount() const { return int(m_particles.size()); }

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  m_random = Random(++*systemsStarted * 7919);
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  Clear();
  m_playing = false;
  m_lastPosition.reset();
}

void ParticleSystem::OnLateFrame() {
  if (!IsPlaying() && m_burstDue == 0) return m_lastPosition.reset();
  const float dt = Clock::Delta();
  m_time += dt;
  if (m_time >= m_firstDeath) DropExpired();
  Emit(std::exchange(m_burstDue, 0));

  // A one-shot emits only for what is left of its duration: with 1 s in all, 0.95 s played and a
  // frame of 0.1 s, that is 0.05 s. This and `emits` are taken before the lines below advance the
  // time and end the play, so the last frame still emits.
  const float emissionTime = loop ? dt : Clamp(duration - m_playedFor, 0, dt);
  const bool emits = m_playing && emitting;
  m_playedFor += dt;
  if (!loop && m_playedFor >= duration) m_playing = false;
  // A zero step would divide by zero below. Forgetting the position keeps the distance covered
  // during a pause from being paid out as particles later.
  if (!emits || dt == 0) return m_lastPosition.reset();

  const Vec3 position = Object().Position();
  Vec3 travel = position - m_lastPosition.value_or(position);
  // In a frame of 0.02 s, a move of more than 4 m counts as a jump and leaves no line of
  // particles.
  if (Length(travel) > kJumpSpeed * dt) travel = {};
  m_lastPosition = position;
  m_velocity = travel / dt;

  // Births are spread over the frame's path, so that a fast emitter leaves a line and not clumps.
  m_owed += std::max(0.f, rate * emissionTime + ratePerMetre * Length(travel));
  const int count = std::min(FloorToInt(m_owed), maxParticles);
  // The fraction carries over: 30 a second at 60 frames a second owes 0.5 a frame, so one is born
  // every second frame. Whole births above maxParticles are dropped, not saved up.
  m_owed = std::isfinite(m_owed) ? m_owed - std::floor(m_owed) : 0;
  // Oldest first: four births lie 0.75, 0.5, 0.25 and 0 of the frame back, both in place and in
  // age.
  for (int left = count - 1; left >= 0; --left) {
    const float ago = float(left) / float(count);
    Spawn(position - travel * ago, dt * ago);
  }
}

void ParticleSystem::Spawn(Vec3 origin, float age) {
  if (ParticleCount() >= maxParticles) return;
  Particle particle;
  particle.position = box * Vec3{m_random.Float(-0.5f, 0.5f), m_random.Float(-0.5f, 0.5f), m_random.Float(-0.5f, 0.5f)};
  particle.velocity = DirectionInCone(m_random, coneAngle);
  particle.velocity *= Pick(m_random, startSpeed);
  // Otherwise position and velocity stay in the object's space, `origin` goes unused, and
  // PositionAt applies the object's placement when drawing.
  if (worldSpace) {
    particle.position = origin + Object().DirectionToWorld(particle.position);
    particle.velocity = Object().DirectionToWorld(particle.velocity) + m_velocity * inheritVelocity;
  }
  particle.bornAt = m_time - age;
  particle.lifetime = Pick(m_random, lifetime);
  particle.size = Pick(m_random, startSize);
  particle.spin = Pick(m_random, spin) * kDegToRad;
  // A still particle with a material of its own stays upright; spinning ones and default puffs
  // start at a random angle.
  particle.angle = particle.spin != 0 || !material ? m_random.Float(0, kTwoPi) : 0;
  particle.color = Lerp(startColor.low, startColor.high, m_random.Float());
  m_firstDeath = std::min(m_firstDeath, particle.bornAt + particle.lifetime);
  m_particles.push_back(particle);
}

void ParticleSystem::DropExpired() {
  // The sweep also finds the earliest death among the survivors, so OnLateFrame can skip it until
  // that moment.
  m_firstDeath = kInfinity;
  std::erase_if(m_particles, [this](const Particle& particle) {
    const double death = particle.bornAt + particle.lifetime;
    if (death > m_time) m_firstDeath = std::min(m_firstDeath, death);
    return death <= m_time;
  });
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
  const bool dragged = drag > 0.01f;
  // The exact distance factor under drag: with drag 2 and age 1, a particle has coasted as far as
  // 0.43 s at full speed. Very small drag takes the plain formulas, since dividing by it would
  // lose precision or fail at zero.
  const float coasting = dragged ? (1 - std::exp(-drag * age)) / drag : age;
  const float falling = dragged ? (age - coasting) / drag : age * age / 2;
  const Vec3 flown = particle.position + particle.velocity * coasting;
  return (worldSpace ? flown : Object().Position() + Object().DirectionToWorld(flown)) + acceleration * falling;
}

void ParticleSystem::Submit(const View& view, DrawQueue& queue) const {
  const int layer = Object().Layer();
  if (m_particles.empty() || !view.Shows(layer)) return;

  Mesh& quads = queue.ScratchMesh();
  for (const Particle& particle : m_particles) {
    const auto age = float(m_time - particle.bornAt);
    const float life = InverseLerp(0, particle.lifetime, age);
    const float radius = particle.size * (sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(life)) / 2;
    const Vec3 position = PositionAt(particle, age);
    if (!view.Sees(Bounds::Around(position, Vec3(2 * radius)), layer)) continue;

    Color color = particle.color * colorOverLife.Evaluate(life);
    const float share = view.Pixels(2 * radius, Dot(position - view.eye, view.forward)) / view.heightInPixels;
    // Full strength at a share of 0.45, half at 0.675 and nothing at 0.9.
    color.a *= InverseLerp(kGoneAtShare, kFadeFromShare, share);
    if (color.a < kFaintest) continue;

    const Vec3 streak = stretch > 0 ? PositionAt(particle, age + stretch) - position : Vec3();
    // Without stretch, or when the particle flies straight along the line of sight, there is no
    // direction across, and it is drawn as a turned square instead.
    if (const Vec3 across = Normalized(Cross(streak, position - view.eye)); across != Vec3()) {
      // The radius is added to half the streak, so a slow particle is never shorter than its own
      // size.
      AddQuad(quads, position, across * radius, streak / 2.f + Normalized(streak) * radius, color);
    } else {
      const float angle = particle.angle + particle.spin * age;
      const float cosine = std::cos(angle) * radius, sine = std::sin(angle) * radius;
      AddQuad(quads, position, view.right * cosine + view.up * sine, view.up * cosine - view.right * sine, color);
    }
  }
  queue.ShowScratch(quads, material ? *material : PuffMaterial(), Distance(Object().Position(), view.eye));
}

}  // namespace cs
