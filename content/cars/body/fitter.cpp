/*
 * Turns car designs into finished meshes, building all kinds at one detail level on the first
 * request and keeping them for the rest of the run. A Fitter first makes the bare shell, copies
 * its faces to both sides and measures the layout. The design's dress function then adds inlays to
 * the skin builders and free-standing parts to the solid builders. Complete must come last,
 * because it merges the two sets piece by piece.
 */
#include "content/cars/body/fitter.h"

namespace cs::cars {
namespace {

constexpr float kWheelInset = 0.1f;  // from the side of the body to the middle of the tyre

std::array<Vec3, 2> LeftAndRight(Vec3 right) { return {right * Vec3(-1, 1, 1), right}; }

std::vector<Bodywork> BuildAll(Detail detail) {
  std::vector<Bodywork> all;
  // Kinds are built in numerical order, so a kind's value is also its index in the result.
  for (int kind = 0; kind < kKindCount; ++kind) {
    const Design& design = DesignOf(Kind(kind));
    Fitter fitter(design, detail);
    design.dress(fitter);
    all.push_back(fitter.Complete());
  }
  return all;
}

}  // namespace

const Bodywork& BodyworkOf(Kind kind, Detail detail) {
  if (detail == Detail::Coarse) {
    // Building happens inside the static's initialisation, so a dress function must not ask for
    // bodywork or a layout of the same detail.
    static const std::vector<Bodywork> coarse = BuildAll(Detail::Coarse);
    return coarse.at(std::size_t(kind));
  }
  static const std::vector<Bodywork> full = BuildAll(Detail::Full);
  return full.at(std::size_t(kind));
}

const CarLayout& LayoutOf(Kind kind) { return BodyworkOf(kind, Detail::Full).layout; }

Fitter::Fitter(const Design& design, Detail detail) : m_design(design), m_detail(detail), m_surface(design.body) {
  AddLowerBody(m_shell, m_surface, detail);
  AddCabin(m_shell, m_surface, design.cabin, detail);
  // Normals have to be smoothed before the faces are copied out, and Measure comes last because it
  // probes the finished shell.
  m_shell.SmoothNormals();
  for (const Shell::Face& face : m_shell.faces) AddToBothSides(face.corners, face.finish.piece);
  Measure();
}

void Fitter::Measure() {
  const BodyShape& body = m_design.body;
  const CabinShape& cabin = m_design.cabin;
  CarLayout& layout = m_result.layout;
  layout.name = m_design.name;
  layout.paintIndex = int(m_design.paint);
  layout.rim = m_design.rim;
  layout.bounds = {{-body.halfWidth, body.floor, body.tail.z}, {body.halfWidth, cabin.height, body.nose.z}};
  layout.wheelbase = body.wheelbase;
  layout.track = 2 * (body.halfWidth - kWheelInset);
  layout.wheelRadius = body.wheelRadius;

  const float right = layout.track / 2, front = body.wheelbase / 2, hub = body.wheelRadius;
  layout.wheels = {{{-right, hub, front}, {right, hub, front}, {-right, hub, -front}, {right, hub, -front}}};

  constexpr float kLeastBootLength = 0.3f;
  const bool hasBoot = cabin.open || cabin.rearWindow.foot - body.tail.z > kLeastBootLength;
  const bool hasBed = body.tub && !cabin.open;
  // With the rear window's foot at -1.6 and the tail at -2.1, the 0.5 between them counts as a
  // boot and the spoiler goes to -1.8; a shorter tail or a covered bed puts it on the roof.
  const float spoilerZ = hasBoot && !hasBed ? body.tail.z + 0.3f : cabin.rearWindow.top + 0.2f;
  layout.spoiler = OnTop(0.45f, spoilerZ) * Vec3(0, 1, 1);
  layout.roof = {0, cabin.height, (cabin.windscreen.top + cabin.rearWindow.top) / 2};
  layout.bonnet = OnTop(0, Lerp(cabin.windscreen.foot, body.nose.z, 0.46f));
  layout.driver = {-0.36f, cabin.height - 0.2f, cabin.windscreen.top - 0.42f};
  layout.door = {body.halfWidth, Lerp(body.floor, m_surface.SectionAt(0)[BodySurface::kBelt].y, 0.5f), 0};
}

void Fitter::AddToBothSides(std::array<MeshBuilder::Vertex, 3> corners, Piece piece) {
  m_skin[std::size_t(piece)].Triangle(corners[0], corners[1], corners[2]);
  for (MeshBuilder::Vertex& corner : corners) {
    corner.position.x *= -1;
    corner.normal.x *= -1;
    corner.uv = unwrap::Mirrored(corner.uv);
  }
  if (piece == Piece::RightIndicators) piece = Piece::LeftIndicators;
  // Mirroring reverses the winding, so two corners are swapped to keep the left face pointing
  // outwards.
  m_skin[std::size_t(piece)].Triangle(corners[0], corners[2], corners[1]);
}

void Fitter::NoteLamp(Piece piece, const Bounds& extent) {
  if (extent.IsEmpty()) return;
  const bool atNose = extent.Center().z > 0;
  // The extent covers only the right half, so its centre is the right lamp.
  const auto pair = LeftAndRight({Vec2(extent.Center()), atNose ? extent.max.z : extent.min.z});
  CarLayout& layout = m_result.layout;
  if (piece == Piece::HeadLamps) layout.headLamps = pair;
  if (piece == Piece::BrakeLamps) layout.tailLamps = pair;
  if (piece == Piece::ReverseLamps) layout.reverseLamps = pair;
  if (piece == Piece::RightIndicators) (atNose ? layout.frontIndicators : layout.rearIndicators) = pair;
}

MeshBuilder& Fitter::Solid(Finish finish) { return m_solids[std::size_t(finish.piece)].Tint(finish.color).Smooth(50); }

Vec3 Fitter::OnTop(float x, float z) const { return m_shell.Probe({x, 0, z}, kUp).value_or(Vec3(x, 1, z)); }

Vec3 Fitter::OnEnd(const BodyEnd& end, Vec2 at) const {
  // The shell has only a right half, so x = -0.5 is probed at 0.5 and the result keeps -0.5.
  const Vec3 onRight = m_shell.Probe({std::abs(at.x), at.y, 0}, kForward * Sign(end.z)).value_or(kForward * end.z);
  return {at, onRight.z};
}

Bodywork Fitter::Complete() {
  Underbody();
  DoorHandles();
  Mirrors();
  for (int piece = 0; piece < kPieceCount; ++piece) {
    m_solids[piece].Edit([](MeshBuilder::Vertex& vertex) { vertex.uv = unwrap::kPlainSpot; });
    m_skin[piece].Append(*m_solids[piece].Build());
    // Done after the solids are appended, so that they darken along with the skin.
    if (Piece(piece) == Piece::Body) m_skin[piece].DarkenTowardsGround(0.62f, 0.5f);
    m_result.pieces[piece] = m_skin[piece].Weld().Build();
  }
  return m_result;
}

}  // namespace cs::cars
