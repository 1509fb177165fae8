/*
 * Assembles scene objects out of generated meshes, keyframed clips, colliders and bodies, and
 * wires them to the components that drive them. The animated actors share one shape: a root that
 * holds the Animator, and below it a tree of parts whose names the animation tracks spell out as
 * paths, so the model and state functions have to agree on those names. The hanging tools share
 * one route: pick a layout from the height of the ground, build the chain from the top down, then
 * hinge the tool to the last link. What the builders add goes under the parent they are given, and
 * they return a reference into it.
 */
#include "content/kinds/helicopter/heli_actors.h"

#include "content/modelling/materials.h"
#include "content/modelling/mesh_builder.h"
#include "content/modelling/palette.h"
#include "content/sound/sounds.h"
#include "content/world/layout.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/missions/actors/aimant.h"
#include "game/missions/actors/bucket.h"
#include "game/missions/actors/ladder.h"
#include "game/missions/actors/man_brain.h"
#include "game/missions/actors/wolf_one.h"
#include "game/missions/kinds/bird_ext.h"

namespace cs::heli_actors {
namespace {

using Channel = AnimationClip::Channel;

constexpr int kChainLinks = 10;
constexpr float kLinkLength = 0.5f;  // metres
constexpr float kLinkDrag = 0.2f;    // per second: keeps a swinging chain from building up

AnimationClipPtr Clip(float length, bool loop, std::vector<AnimationClip::Track> tracks) {
  return std::make_shared<AnimationClip>(AnimationClip{.length = length, .loop = loop, .tracks = std::move(tracks)});
}

/// A value that swings between `from` and `to` and back over `length` seconds, starting at `from`, or at `to` when
/// `shifted`.
Curve Swing(float length, float from, float to, bool shifted = false) {
  // The curve ends on the value it began with, so a looping clip of the same length restarts
  // without a jump. Swing(3, 0, 3) gives 0 at 0 s, 3 at 1.5 s and 0 again at 3 s; shifted, it
  // gives 3, 0, 3.
  const float a = shifted ? to : from, b = shifted ? from : to;
  return Curve::Smooth({{0, a}, {length / 2, b}, {length, a}});
}

// One key is enough for a pose that does not change during the clip.
Curve Hold(float value) { return Curve::Linear({{0, value}}); }

// The name matters beyond display: it becomes a step in the paths that the animation tracks use,
// so renaming a part means changing its tracks too.
SceneObject& Part(SceneObject& parent, const char* name, Vec3 position, MeshBuilder& mesh,
                  const MaterialPtr& material = materials::Matte()) {
  SceneObject& part = parent.AddChild(name, position);
  part.Add<MeshRenderer>(mesh.Build(), material);
  return part;
}

/// A limb that hangs from its joint.
SceneObject& Limb(SceneObject& parent, const char* name, Vec3 joint, float length, float thickness, Color color,
                  Color end) {
  // The mesh runs downwards from the object's own origin, so turning the object swings the limb
  // about its joint. The foot or hand is centred at the far end, slightly forward.
  MeshBuilder limb;
  limb.Smooth().Tint(color).Cone({}, -kUp * length, thickness, thickness * 0.8f);
  limb.Tint(end).Ellipsoid({0, -length, 0.02f}, Vec3(0.9f, 0.7f, 1.3f) * thickness);
  return Part(parent, name, joint, limb);
}

// Track paths start below the object that holds the Animator, so the Animator belongs on the
// parent of "Figure", not on the figure. The same states serve both the man and the woman, because
// both models use the same part names.
void AddPersonStates(Animator& anim) {
  const std::string f = "Figure/";
  anim.AddState("idle3", Clip(3, true,
                              {{f + "Torso", Channel::Pitch, Swing(3, 0, 3)},
                               {f + "ArmL", Channel::Roll, Swing(3, -6, -9)},
                               {f + "ArmR", Channel::Roll, Swing(3, 6, 9)}}));
  // The left arm is shifted by half a swing: it starts at -175 degrees while the right starts at
  // 140, so one arm is near its highest when the other is at its lowest.
  anim.AddState("waving", Clip(0.8f, true,
                               {{f + "ArmR", Channel::Roll, Swing(0.8f, 140, 175)},
                                {f + "ArmL", Channel::Roll, Swing(0.8f, -140, -175, true)},
                                {f + "Torso", Channel::Roll, Swing(0.8f, -3, 3)}}));
  // Each arm swings against the leg on its own side. The figure rises twice in a cycle, at 0.25 s
  // and 0.75 s, which is when the legs pass each other halfway between -28 and 28 degrees.
  anim.AddState(
      "walking",
      Clip(1, true,
           {{f + "LegL", Channel::Pitch, Swing(1, -28, 28)},
            {f + "LegR", Channel::Pitch, Swing(1, 28, -28)},
            {f + "ArmL", Channel::Pitch, Swing(1, 22, -22)},
            {f + "ArmR", Channel::Pitch, Swing(1, -22, 22)},
            {"Figure", Channel::Y, Curve::Smooth({{0, 0}, {0.25f, 0.04f}, {0.5f, 0}, {0.75f, 0.04f}, {1, 0}})}}));
  anim.AddState("climbing", Clip(1, true,
                                 {{f + "ArmL", Channel::Pitch, Swing(1, -150, -120)},
                                  {f + "ArmR", Channel::Pitch, Swing(1, -120, -150)},
                                  {f + "LegL", Channel::Pitch, Swing(1, -50, -5)},
                                  {f + "LegR", Channel::Pitch, Swing(1, -5, -50)}}));
  // Plays once. The figure tips back to -90 degrees by 0.8 s and settles at -88, and is raised
  // 0.25 m over the same time because it turns about a point at its feet and would otherwise lie
  // with half its thickness below the ground.
  anim.AddState("death", Clip(1, false,
                              {{"Figure", Channel::Pitch, Curve::Smooth({{0, 0}, {0.8f, -90}, {1, -88}})},
                               {"Figure", Channel::Y, Curve::Smooth({{0, 0}, {0.8f, 0.25f}})},
                               {f + "ArmL", Channel::Roll, Hold(-60)},
                               {f + "ArmR", Channel::Roll, Hold(60)}}));
  anim.AddState("phonelong", Clip(2, true,
                                  {{f + "ArmR", Channel::Pitch, Hold(-135)},
                                   {f + "ArmR", Channel::Roll, Hold(25)},
                                   {f + "Torso/Head", Channel::Roll, Swing(2, 4, 10)}}));
  anim.AddState("waiting", Clip(4, true, {{f + "Torso", Channel::Yaw, Swing(4, -8, 8)}}));
}

// The figure's origin is on the ground between the feet. The head is a child of the torso and
// follows its movement, whereas the arms and legs hang from the figure itself, so a track on
// "Torso" leaves them where they are.
SceneObject& AddPersonModel(SceneObject& root, bool woman) {
  const Color shirt = woman ? palette::kPink : palette::kOrange, legs = palette::kNavy, skin = Rgb(0xe3b48f);
  SceneObject& figure = root.AddChild("Figure");
  MeshBuilder torso;
  torso.Smooth().Tint(shirt).TaperedBox({0, 0, 0}, {0.44f, 0.26f}, {0.38f, 0.22f}, 0.6f);
  if (woman) torso.Tint(shirt.Shaded(0.85f)).TaperedBox({0, -0.3f, 0}, {0.5f, 0.34f}, {0.4f, 0.26f}, 0.32f);
  SceneObject& trunk = Part(figure, "Torso", {0, 0.9f, 0}, torso);
  MeshBuilder head;
  head.Smooth().Tint(skin).Sphere({}, 0.13f, 12);
  head.Tint(woman ? palette::kBark : palette::kGraphite).Ellipsoid({0, 0.05f, -0.02f}, {0.14f, 0.1f, 0.14f}, 10);
  Part(trunk, "Head", {0, 0.75f, 0}, head);
  Limb(figure, "ArmL", {-0.27f, 1.45f, 0}, 0.6f, 0.06f, shirt, skin);
  Limb(figure, "ArmR", {0.27f, 1.45f, 0}, 0.6f, 0.06f, shirt, skin);
  // The hip is 0.9 m up and the leg 0.88 m long, which brings its lower end to about ground level.
  Limb(figure, "LegL", {-0.11f, 0.9f, 0}, 0.88f, 0.09f, legs, palette::kRubber);
  Limb(figure, "LegR", {0.11f, 0.9f, 0}, 0.88f, 0.09f, legs, palette::kRubber);
  // A bright cap so that he shows from the air.
  MeshBuilder cap;
  cap.Smooth()
      .Tint(palette::kYellow)
      .Ellipsoid({0, 0.06f, 0}, {0.14f, 0.07f, 0.14f}, 10)
      .Box({0, 0.03f, 0.14f}, {0.2f, 0.02f, 0.12f});
  // The lookup relies on the head having been attached above under exactly this path; its result
  // is dereferenced without a test. The cap sits under the head so that it nods and tilts with it.
  if (!woman) Part(*figure.FindChild("Torso/Head"), "Cap", {0, 0.02f, 0}, cap);
  return figure;
}

void AddQuadrupedStates(Animator& anim, Animal animal) {
  // Diagonal legs move together, front left with back right and front right with back left, and
  // the two pairs are opposite in phase. The length given here has to equal that of the clip it
  // goes into, or the stride would be cut off or left incomplete at the loop.
  const auto legs = [](float length, float swing) {
    return std::vector<AnimationClip::Track>{{"Model/LegFL", Channel::Pitch, Swing(length, -swing, swing)},
                                             {"Model/LegBR", Channel::Pitch, Swing(length, -swing, swing)},
                                             {"Model/LegFR", Channel::Pitch, Swing(length, swing, -swing)},
                                             {"Model/LegBL", Channel::Pitch, Swing(length, swing, -swing)},
                                             {"Model", Channel::Y, Swing(length / 2, 0, 0.06f)}};
  };
  anim.AddState(
      "idle1",
      Clip(3, true, {{"Model/Head", Channel::Pitch, Curve::Smooth({{0, 0}, {1.2f, 30}, {2.4f, 30}, {3, 0}})}}));
  anim.AddState(
      "idleLookAround",
      Clip(4, true, {{"Model/Head", Channel::Yaw, Curve::Smooth({{0, 0}, {1, 35}, {2, 0}, {3, -35}, {4, 0}})}}));
  // A single lunge: the head draws back to -25 degrees by 0.2 s, snaps forward to 15 by 0.35 s,
  // then returns to rest at 0.7 s, with the whole body following at smaller angles.
  anim.AddState("standBite",
                Clip(0.7f, false,
                     {{"Model/Head", Channel::Pitch, Curve::Smooth({{0, 0}, {0.2f, -25}, {0.35f, 15}, {0.7f, 0}})},
                      {"Model", Channel::Pitch, Curve::Smooth({{0, 0}, {0.2f, -8}, {0.35f, 4}, {0.7f, 0}})}}));
  anim.AddState("run",
                Clip(animal == Animal::kWolf ? 0.45f : 0.5f, true, legs(animal == Animal::kWolf ? 0.45f : 0.5f, 38)));
  anim.AddState("walk", Clip(0.9f, true, legs(0.9f, 20)));
  // The roll is applied to "Model" and not to the root, so the animal can fall on its side
  // although the root's body has its roll frozen.
  anim.AddState("death", Clip(1, false,
                              {{"Model", Channel::Roll, Curve::Smooth({{0, 0}, {0.7f, 90}})},
                               {"Model", Channel::Y, Curve::Smooth({{0, 0}, {0.7f, -0.15f}})}}));
}

void AddQuadrupedModel(SceneObject& root, Animal animal) {
  const bool wolf = animal == Animal::kWolf;
  const Color coat = wolf ? Rgb(0x77777f) : palette::kChalk, face = wolf ? Rgb(0x5d5d66) : palette::kRubber;
  // The remaining parts are placed from these two sizes, in metres, so changing them moves the
  // head, tail and legs along with the body.
  const float height = wolf ? 0.55f : 0.5f, length = wolf ? 1.1f : 0.95f;
  SceneObject& model = root.AddChild("Model");
  MeshBuilder body;
  body.Smooth().Tint(coat).Ellipsoid({0, height + 0.2f, 0}, Vec3(wolf ? 0.22f : 0.34f, wolf ? 0.22f : 0.3f, length / 2),
                                     12);
  if (wolf)
    body.Tint(coat.Shaded(0.8f))
        .Cone({0, height + 0.3f, -length / 2}, {0, height + 0.05f, -length / 2 - 0.45f}, 0.08f, 0.03f, 8);
  Part(model, "Body", {}, body);
  MeshBuilder head;
  head.Smooth().Tint(face).Ellipsoid({0, 0.05f, 0.12f}, wolf ? Vec3(0.12f, 0.13f, 0.18f) : Vec3(0.12f, 0.13f, 0.16f),
                                     10);
  if (wolf) {
    head.Tint(face).Cone({0, 0, 0.25f}, {0, -0.02f, 0.45f}, 0.08f, 0.04f, 8);
    head.Tint(coat.Shaded(0.6f)).BothSides([&] {
      head.Cone({0.07f, 0.15f, 0.08f}, {0.08f, 0.3f, 0.06f}, 0.05f, 0.005f, 4);
    });
  } else {
    head.Tint(face).BothSides([&] { head.Ellipsoid({0.14f, 0.08f, 0.08f}, {0.08f, 0.03f, 0.05f}, 6); });
  }
  Part(model, "Head", {0, height + 0.38f, length / 2 + 0.02f}, head);
  // Legs start at height + 0.1 and are equally long, so their ends reach the ground whatever the
  // height: for the wolf 0.65 m up and 0.65 m long. They stand 0.15 m in from the body's ends,
  // which puts the wolf's at 0.4 m before and behind the centre.
  const float legX = wolf ? 0.12f : 0.17f, legZ = length / 2 - 0.15f;
  for (const auto& [name, place] :
       {std::pair{"LegFL", Vec3(-legX, height + 0.1f, legZ)}, std::pair{"LegFR", Vec3(legX, height + 0.1f, legZ)},
        std::pair{"LegBL", Vec3(-legX, height + 0.1f, -legZ)}, std::pair{"LegBR", Vec3(legX, height + 0.1f, -legZ)}}) {
    Limb(model, name, place, height + 0.1f, 0.05f, face, palette::kRubber);
  }
}

}  // namespace

// This changes collision rules between whole layers, not single objects, and the builders only
// assign the layers. Ropes also ignore one another, because neighbouring links meet at their
// hinges and would push each other apart if they collided.
void KeepRopesOffThePlayer() {
  Physics::SetLayersCollide(Layer::Rope, Layer::Player, false);
  Physics::SetLayersCollide(Layer::Rope, Layer::Rope, false);
}

Template LadderSegment() {
  return {"LadderSegment", [](SceneObject& root) {
            root.SetLayer(Layer::Rope);
            MeshBuilder rung;
            rung.Smooth().Tint(palette::kChalk);
            rung.BothSides([&] { rung.Cylinder({0.25f, 0, 0}, {0.25f, -0.45f, 0}, 0.02f, 5); });
            rung.Tint(palette::kWood).Cylinder({-0.25f, -0.4f, 0}, {0.25f, -0.4f, 0}, 0.03f, 6);
            root.Add<MeshRenderer>(rung.Build(), materials::Matte());
            // The box covers the same 0.45 m as the side ropes and hangs from the origin like
            // them: its centre is at -0.225, so it reaches from 0 to -0.45.
            root.Add<BoxCollider>(Vec3(0.55f, 0.45f, 0.06f), Vec3(0, -0.225f, 0));
            auto& body = root.Add<Body>();
            body.mass = 1;
            body.drag = kLinkDrag;
            // A kinematic body is not moved by gravity or joints, so a fresh segment stays where
            // it is put until this flag is cleared.
            body.kinematic = true;
            auto& hinge = root.Add<HingeJoint>();
            hinge.axis = kRight;
            // The hinge has no connected body yet. It stays off so that it does not constrain the
            // segment before there is something to tie it to.
            hinge.SetEnabled(false);
          }};
}

// No rungs are created here: the ladder receives the segment as a template, plus the anchor it
// belongs to. The two winch sounds sit on child objects of their own, so each keeps its own clip
// and pitch.
Ladder& AddLadder(SceneObject& parent, const Ref<SceneObject>& anchor) {
  SceneObject& object = parent.AddChild("Ladder");
  auto& ladder = object.Add<Ladder>();
  ladder.LadderRigged = LadderSegment();
  ladder.Target = anchor;
  auto& start = object.AddChild("WinchStart").Add<AudioSource>();
  start.clip = sounds::Grind();
  start.pitch = 0.6f;
  ladder.treuilDebut = start;
  auto& stop = object.AddChild("WinchStop").Add<AudioSource>();
  stop.clip = sounds::Thud();
  ladder.treuilFin = stop;
  return ladder;
}

namespace {

/// A chain and what hangs from it, as built: straight down from the anchor, or, where that would reach into the
/// ground because the helicopter stands on it, lying back along the ground under the tail.
struct ChainLayout {
  // Both fields are in world terms. With no turn, Below(5) is 5 m straight under the top; laid
  // back, it is 5 m behind the top at the same height, so one formula places links and tool in
  // either case.
  Vec3 top;
  Quat turn;

  /// A point that far below the top on the chain's line.
  Vec3 Below(float metres) const { return top + turn * (-kUp * metres); }
};

// Compares the lowest point of the load with the ground directly under the chain's top. With 6 m
// below, a top 7 m above the ground hangs free, while one 3 m above it, or at exactly 6 m, is laid
// back.
ChainLayout LayOut(const SceneObject& anchor, float below) {
  const Vec3 top = anchor.Position() + kUp * Aimant::kAboveAnchor;
  if (top.y - below > world::Island().Ground({top.x, top.z}).y) return {top, Quat(1, 0, 0, 0)};
  // Flattening the forward direction keeps the chain level even when the helicopter is tilted. The
  // anchor must not point straight up or down, since nothing would be left to normalize.
  const Vec3 back = -Normalized(Vec3(anchor.Forward().x, 0, anchor.Forward().z));
  return {top, RotationBetween(-kUp, back)};
}

/// The links from the anchor down; returns the lowest.
Body& AddChain(SceneObject& parent, const ChainLayout& layout, Ref<SceneObject>& firstJoin) {
  // Links share this one mesh, which runs from the link's origin to kLinkLength below it, so the
  // foot of one link is the origin of the next.
  MeshBuilder linkMesh;
  linkMesh.Smooth().Tint(palette::kSteel).Cylinder({0, 0, 0}, {0, -kLinkLength, 0}, 0.035f, 5);
  linkMesh.Tint(palette::kGraphite).Torus({0, -kLinkLength / 2, 0}, 0.06f, 0.02f, 8, 4);
  const MeshPtr mesh = linkMesh.Build();
  // The positions derive from the anchor's world position but are given to the parent as child
  // positions, so the parent should stand unturned at the world origin.
  SceneObject& head = parent.AddChild("ChainTop", layout.top);
  head.SetLayer(Layer::Rope);
  head.Add<SphereCollider>(0.05f);
  auto& headBody = head.Add<Body>();
  // The top is kinematic: it carries the weight of the chain without falling, and moves only when
  // it is placed somewhere. The tool later gets it as firstJoin for that purpose.
  headBody.kinematic = true;
  firstJoin = head;
  Body* last = &headBody;
  for (int i = 0; i < kChainLinks; ++i) {
    // Links are created already in line, each 0.5 m further along: link 0 at the top, link 9 at
    // 4.5 m. Starting in place spares the hinges a violent correction on the first physics step.
    SceneObject& link = parent.AddChild("ChainLink", layout.Below(float(i) * kLinkLength), layout.turn);
    link.SetLayer(Layer::Rope);
    link.Add<MeshRenderer>(mesh, materials::Glossy());
    link.Add<BoxCollider>(Vec3(0.08f, kLinkLength, 0.08f), Vec3(0, -kLinkLength / 2, 0));
    auto& body = link.Add<Body>();
    body.drag = kLinkDrag;
    auto& hinge = link.Add<HingeJoint>();
    // A hinge bends about one axis only, so the axes alternate, forward for even links and right
    // for odd ones. Together they let the chain swing in both directions, as real links set
    // crosswise do.
    hinge.axis = i % 2 ? kRight : kForward;
    // Ties this link to the previous body and makes this one the previous for the next round. The
    // first link is therefore tied to the kinematic top, and after the loop `last` is the lowest
    // link.
    hinge.connectedBody = *std::exchange(last, &body);
  }
  return *last;
}

constexpr float kChainLength = kChainLinks * kLinkLength;

/// What hangs at a chain's foot, and how.
struct ChainFoot {
  const char* name;
  // Measured in practice from the chain's top, and only used to choose the layout. It should
  // exceed the tool's lowest point: the magnet's mesh ends 5.42 m down and its reach is 6 m.
  float reach;   // of chain and tool below the anchor: more than stands free of the ground lays them back
  float centre;  // the tool's centre below the chain's top
  MeshPtr mesh;
  Vec3 size;       // of its box collider
  float mass;      // kg
  Vec3 hangsFrom;  // the hinge on the chain's last link, from the tool's centre
};

/// The chain and the tool at its foot, which takes the `Tool` component that keeps the chain's top under the anchor.
template <class Tool>
Tool& HangOnChain(SceneObject& parent, const Ref<SceneObject>& anchor, const ChainFoot& foot,
                  const std::function<void(SceneObject&)>& fit = {}) {
  // Filled in by AddChain. The anchor is read at once to find the layout, so it must refer to a
  // living object before this is called.
  Ref<SceneObject> firstJoin;
  const ChainLayout layout = LayOut(*anchor, foot.reach);
  Body& lastLink = AddChain(parent, layout, firstJoin);
  SceneObject& object = parent.AddChild(foot.name, layout.Below(foot.centre), layout.turn);
  object.SetLayer(Layer::Rope);
  object.Add<MeshRenderer>(foot.mesh, materials::Glossy());
  object.Add<BoxCollider>(foot.size);
  auto& body = object.Add<Body>();
  body.mass = foot.mass;
  body.drag = kLinkDrag;
  auto& hinge = object.Add<HingeJoint>();
  hinge.anchor = foot.hangsFrom;
  hinge.connectedBody = lastLink;
  // The extras go on before the tool component, so they are already part of the object when the
  // tool is added. The tool's own references are set only after that, and Tool must have the
  // fields `firstJoin` and `Target`.
  if (fit) fit(object);
  auto& tool = object.Add<Tool>();
  tool.firstJoin = firstJoin;
  tool.Target = anchor;
  return tool;
}

}  // namespace

Aimant& AddMagnetOnChain(SceneObject& parent, const Ref<SceneObject>& anchor) {
  MeshBuilder mesh;
  mesh.Smooth().Tint(palette::kGraphite).Cylinder({0, 0.15f, 0}, {0, -0.15f, 0}, 0.75f, 16);
  mesh.Tint(palette::kRed).Cylinder({0, -0.1f, 0}, {0, -0.22f, 0}, 0.78f, 16);
  mesh.Tint(palette::kSteel).Cone({0, 0.15f, 0}, {0, 0.2f + 0.15f, 0}, 0.3f, 0.06f, 8);
  const ChainFoot magnet{.name = "Magnet",
                         .reach = kChainLength + 1,
                         .centre = kChainLength + 0.2f,
                         .mesh = mesh.Build(),
                         .size = {1.3f, 0.45f, 1.3f},
                         .mass = 10,
                         .hangsFrom = {0, kLinkLength / 2 - 0.05f, 0}};
  return HangOnChain<Aimant>(parent, anchor, magnet, [](SceneObject& object) {
    // A trigger sphere reports what enters it without pushing it away. With a radius of 3 m and
    // its centre 1.2 m below the magnet, it reaches 4.2 m down but only 1.8 m up, and it swings
    // along as a child of the magnet.
    SceneObject& range = object.AddChild("MagnetRange", {0, -1.2f, 0});
    range.SetLayer(Layer::MagnetRange);
    range.Add<SphereCollider>(3.f).isTrigger = true;
    object.Add<AudioSource>().clip = sounds::Thud();
  });
}

Bucket& AddBucketOnChain(SceneObject& parent, const Ref<SceneObject>& anchor) {
  MeshBuilder mesh;
  // The profile is given as radius and height: 0.35 m wide at the bottom, 0.58 m at the rim. It
  // leaves the bottom open, which the disc below closes.
  mesh.Smooth().Tint(palette::kOrange).Lathe({{0.35f, -0.45f}, {0.55f, 0.4f}, {0.58f, 0.45f}}, 14);
  mesh.Tint(palette::kRubber).Torus({0, 0.45f, 0}, 0.58f, 0.03f, 14, 4);
  mesh.Tint(palette::kGraphite).Disc({0, -0.45f, 0}, 0.35f, -kUp, 14);
  mesh.Tint(palette::kSteel).BothSides([&] { mesh.Beam({0.55f, 0.45f, 0}, {0.02f, 1.05f, 0}, {0.03f, 0.03f}); });
  const ChainFoot bucket{.name = "Bucket",
                         .reach = kChainLength + 1.5f,
                         .centre = kChainLength + 0.5f,
                         .mesh = mesh.Build(),
                         .size = {1, 0.9f, 1},
                         .mass = 15,
                         .hangsFrom = {0, 1.0f, 0}};
  return HangOnChain<Bucket>(parent, anchor, bucket);
}

ManBrain& AddPerson(SceneObject& parent, Vec3 position, float heading, bool woman) {
  SceneObject& root = parent.AddChild(woman ? "Woman" : "Man", position, Euler(0, heading, 0));
  SceneObject& figure = AddPersonModel(root, woman);
  auto& anim = root.Add<Animator>();
  AddPersonStates(anim);
  // The capsule stands on the ground, its 1.9 m centred at 0.95 m. As a trigger it detects contact
  // but does not block or carry anything.
  root.Add<CapsuleCollider>(0.5f, 1.9f, kUp * 0.95f).isTrigger = true;
  auto& call = root.Add<AudioSource>();
  call.clip = sounds::Whoosh();
  call.spatialBlend = 1;
  auto& yelp = root.AddChild("Yelp").Add<AudioSource>();
  yelp.clip = sounds::Yelp();
  auto& man = root.Add<ManBrain>();
  man.myAnim = anim;
  // The brain gets the visible figure separately from the root, which also holds the collider, the
  // animator and the brain itself.
  man.HidePerso = figure;
  man.audioDeath = yelp;
  return man;
}

SceneObject& AddBystander(SceneObject& parent, Vec3 position, float heading, bool woman) {
  SceneObject& root = parent.AddChild(woman ? "Woman" : "Man", position, Euler(0, heading, 0));
  AddPersonModel(root, woman);
  AddPersonStates(root.Add<Animator>());
  return root;
}

WolfOne& AddHerdAnimal(SceneObject& parent, Animal animal, Vec3 position, float heading) {
  SceneObject& root = parent.AddChild(animal == Animal::kWolf ? "Wolf" : "Sheep", position, Euler(0, heading, 0));
  AddQuadrupedModel(root, animal);
  auto& anim = root.Add<Animator>();
  AddQuadrupedStates(anim, animal);
  root.Add<BoxCollider>(Vec3(0.6f, 0.9f, 1.2f), Vec3(0, 0.55f, 0));
  auto& body = root.Add<Body>();
  body.mass = 40;
  // Collisions can turn the animal about the vertical but not tip it over, so it stays on its feet
  // while being pushed.
  body.constraints = Body::kFreezePitch | Body::kFreezeRoll;
  auto& voice = root.Add<AudioSource>();
  voice.clip = animal == Animal::kWolf ? sounds::Growl() : sounds::Bleat();
  voice.spatialBlend = 1;
  voice.minDistance = 8;
  auto& one = root.Add<WolfOne>();
  one.myAnim = anim;
  return one;
}

// Goes through the points backwards, so the successor of each checkpoint exists by the time it is
// needed. For A, B, C it makes C with no successor, then B leading to C, then A leading to B, and
// returns A. There must be at least one point, since `next` is dereferenced at the end.
WolfCheck& AddHerdRoute(SceneObject& parent, const std::vector<Vec3>& points) {
  Ref<WolfCheck> next;
  for (auto point = points.rbegin(); point != points.rend(); ++point) {
    auto& check = parent.AddChild("WolfCheck", *point).Add<WolfCheck>();
    check.nextId = next;
    next = check;
  }
  return *next;
}

SceneObject& AddBirdModel(SceneObject& parent, Vec3 position, float heading) {
  SceneObject& root = parent.AddChild("Bird", position, Euler(0, heading, 0));
  SceneObject& model = root.AddChild("Model");
  MeshBuilder body;
  body.Smooth().Tint(palette::kChalk).Ellipsoid({0, 0.35f, 0}, {0.16f, 0.16f, 0.32f}, 10);
  body.Tint(palette::kChalk).Sphere({0, 0.55f, 0.28f}, 0.1f, 8);
  body.Tint(palette::kYellow).Cone({0, 0.54f, 0.36f}, {0, 0.52f, 0.5f}, 0.04f, 0.005f, 5);
  body.Tint(palette::kGraphite).Cone({0, 0.35f, -0.3f}, {0, 0.38f, -0.55f}, 0.1f, 0.02f, 4);
  body.Tint(palette::kOrange).BothSides([&] { body.Cylinder({0.06f, 0.25f, 0}, {0.06f, 0, 0.02f}, 0.015f, 4); });
  Part(model, "Body", {}, body);
  for (const float side : {-1.f, 1.f}) {
    MeshBuilder wing;
    // The wing's mesh extends outwards from its origin, which lies at the shoulder, so a roll
    // makes it flap there. Left and right take opposite angles in the clips below to move as
    // mirror images.
    wing.Tint(palette::kChalk.Shaded(0.9f)).Box({side * 0.3f, 0, 0}, {0.6f, 0.03f, 0.28f});
    wing.Tint(palette::kGraphite).Box({side * 0.62f, 0, -0.02f}, {0.12f, 0.03f, 0.24f});
    Part(model, side < 0 ? "WingL" : "WingR", {side * 0.12f, 0.42f, 0}, wing);
  }
  auto& anim = root.Add<Animator>();
  anim.AddState("idle1",
                Clip(2, true, {{"Model/WingL", Channel::Roll, Hold(-70)}, {"Model/WingR", Channel::Roll, Hold(70)}}));
  anim.AddState("idle2", Clip(1.2f, true,
                              {{"Model/WingL", Channel::Roll, Hold(-70)},
                               {"Model/WingR", Channel::Roll, Hold(70)},
                               {"Model", Channel::Pitch, Swing(0.6f, 0, 25)}}));
  anim.AddState("idle3", Clip(1.5f, true,
                              {{"Model/WingL", Channel::Roll, Swing(1.5f, -70, -20)},
                               {"Model/WingR", Channel::Roll, Swing(1.5f, 70, 20)}}));
  // This and "landing" loop although they are passing phases, so the wings keep beating until
  // another state is chosen.
  anim.AddState("goToFly", Clip(0.3f, true,
                                {{"Model/WingL", Channel::Roll, Swing(0.3f, -45, 45)},
                                 {"Model/WingR", Channel::Roll, Swing(0.3f, 45, -45)}}));
  anim.AddState("fly", Clip(0.5f, true,
                            {{"Model/WingL", Channel::Roll, Swing(0.5f, -30, 35)},
                             {"Model/WingR", Channel::Roll, Swing(0.5f, 30, -35)}}));
  anim.AddState("landing", Clip(0.4f, true,
                                {{"Model/WingL", Channel::Roll, Swing(0.4f, -10, 50)},
                                 {"Model/WingR", Channel::Roll, Swing(0.4f, 10, -50)},
                                 {"Model", Channel::Pitch, Hold(-20)}}));
  anim.defaultState = "idle1";
  return root;
}

// The audio source gets no clip here; the bird component holds the calls and the wing sounds
// instead. The Animator is already on the root from AddBirdModel.
BirdExtOne& AddBird(SceneObject& parent, Vec3 position, float heading, int id, const Ref<SceneObject>& first,
                    const Ref<SceneObject>& last) {
  SceneObject& root = AddBirdModel(parent, position, heading);
  auto& voice = root.Add<AudioSource>();
  voice.spatialBlend = 1;
  voice.minDistance = 6;
  auto& bird = root.Add<BirdExtOne>();
  bird.birdSound = sounds::BirdCalls();
  bird.flySound = sounds::Wings();
  bird.firstCHECK = first;
  bird.verylastCHECK = last;
  bird.ID = id;
  return bird;
}

}  // namespace cs::heli_actors
