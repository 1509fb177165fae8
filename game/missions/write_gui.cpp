/*
 * Draws the HUD state kept by Write, scaled from virtual units to the screen. A pause, intro or
 * mission caption takes the place of everything else. The layout is chained through two
 * rectangles: the objective's places the score lines, and the score lines' places the gauge. The
 * mission type picks the score lines and decides what the shared score fields in Config mean.
 */
#include "engine/gui/gui.h"
#include "engine/math/format.h"
#include "engine/platform/platform.h"
#include "game/core/config.h"
#include "game/core/helpers/utils.h"
#include "game/missions/write.h"

namespace cs {
namespace {

constexpr Color kFarColor{0.9f, 0.46f, 0.17f, 1};
constexpr Color kTooFarColor{0.9f, 0.18f, 0.18f, 1};
constexpr float kUnknownDistance = -1;
// Of the objective arrow's side: how far its ink reaches from its middle (the tails, with their outline).
constexpr float kArrowReach = 0.57f;

struct Line {
  std::string text;
  Color color = kWhite;
};

struct ScoreLines {
  Line first, second;
};

/// Units of the virtual screen, as pixels.
float Wide(float units) { return units * Config::WidthRatio; }
float Tall(float units) { return units * Config::HeightRatio; }

GuiStyle Styled(std::string_view name, float fontSize, Color color = kWhite) {
  GuiStyle style = Config::guiskin->Style(name);
  style.fontSize = RoundToInt(Wide(fontSize));
  style.marginRight = RoundToInt(Wide(10));
  style.textColor = color;
  return style;
}

// The 10 units added to the width match the right margin set in Styled and are rounded the same
// way, so the text keeps its full measured width.
Rect AtRightEdge(Vec2 textSize, float y, float extraHeight) {
  const float width = textSize.x + float(RoundToInt(Wide(10)));
  return {float(Screen::Width()) - width, y, width, textSize.y + Wide(extraHeight)};
}

Rect DrawHeadline(const std::string& text, float fontSize, Color color = kWhite) {
  const GuiStyle style = Styled("GameLabelTopLeft", fontSize, color);
  const Rect rect = AtRightEdge(style.Measure(text), Tall(12), 4);
  Gui::Label(rect, text, style);
  return rect;
}

// The variant comes from the row's opt1. A value other than these gives an empty line, which
// DrawScoreLines leaves out.
Line CheckpointBonus(float variant) {
  const bool happened = Config::currentScore != 0;
  const auto line = [happened](const char* what, Color ifSo) {
    return Line{Concat(what, happened ? " : YES" : " : NO"), happened ? ifSo : kWhite};
  };
  if (variant == 0) return line("Touched Cone", Write::colorRouge);
  if (variant == 1) return line("Reach 240 km/h", Write::colorVert);
  if (variant == 2) return line("Touched Border", Write::colorRouge);
  return {};
}

// Tests the upper limit first: with opt1 at 50 and opt2 at 100, a gap of 70 is orange and 120 red.
// Text that is no number counts as 0.
Color GapColor(const OneMission& row) {
  const float gap = ParseFloat(Config::winScore).value_or(0);
  return gap >= row.opt2 ? kTooFarColor : gap >= row.opt1 ? kFarColor : kWhite;
}

// The unknown mark is looked for in currentScore even when the value shown comes from winScore.
std::string Metres(const char* what, const std::string& value) {
  return Concat(what, " : ", Config::currentScore == kUnknownDistance ? "--" : value, " m");
}

ScoreLines ScoreLinesOf(const OneMission& row) {
  const Line timeLeft{Concat("Timeleft : ", Config::winScore, " sec")};
  const auto maxDistance = [] { return Metres("Max Distance", FormatFixed(Config::currentScore, 1)); };
  switch (row.Type) {
    case Config::typeCheckpoint:
      return {{Concat("Time : ", Config::winScore, " sec")}, CheckpointBonus(row.opt1)};
    case Config::typeFollowMe:
      return {{maxDistance(), GapColor(row)}};
    case Config::typeParcours:
      return {{Concat("Stars collected: ", Config::currentScore, " / 2")}};
    case Config::typeRace:
      return {{"Position : " + Utils::NbToPos(FloorToInt(Config::currentScore2))}};
    case Config::typeDemolition:
      return {{Concat("Destroyed Cars : ", Config::currentScore)}, timeLeft};
    case Config::typeMeeting:
      return {timeLeft, {Concat("Distance : ", Config::currentScore, " m")}};
    case Config::typeShakeOff:
      return {{Concat("Arrest : ", FormatFixed(Config::CarDamage * 100), " %")}};
    case Config::typeArrest:
      return {timeLeft};
    case Config::typeFollowMeCopter:
      return {{Metres("Distance", Config::winScore), GapColor(row)}, {maxDistance()}};
    case Config::typeDriveBoss:
      return {{Concat("Violations : ", Config::currentScore)}, {Concat("Maxspeed : ", Config::currentScore2, " km/h")}};
    default:
      return {};
  }
}

}  // namespace

void Write::OnGui() {
  Gui::SetDepth(1);
  if (DrawCaption()) return;
  if (labelLimit) DrawWarning();
  if (isInstruction || Config::Step == Config::stepIntroCam || !Config::showGUI) return;
  // The gauge is placed by the score lines' rectangle from the pass before, since those are drawn
  // after it.
  if (Config::ShowCarDamage) DrawGauge();
  // Must come before the score lines, which start below the rectangle it stores.
  if (labelTopLeft) DrawObjective();
  if (Config::MissionStep == Config::mstepInGame) DrawScoreLines();
}

// Pause wins over the intro, and the intro over the mission message. labelIntro stays set when its
// time runs out, so deltaIntro is what ends it.
bool Write::DrawCaption() const {
  if (isPause) {
    const bool inMission = Config::MissionStep != Config::mstepNone;
    DrawHeadline(inMission ? Concat("Pause : Mission ", Config::currentMISSION->Id) : "Pause", 22);
  } else if (labelIntro && deltaIntro > 0) {
    DrawHeadline(msgIntro, 22);
  } else if (labelMission) {
    DrawHeadline(msgMission, 30, colorMission);
  } else {
    return false;
  }
  return true;
}

void Write::DrawWarning() const {
  GuiStyle style = Config::guiskin->Style("GameLabelLimit");
  style.fontSize = RoundToInt(Wide(32));
  Gui::Label({0, 0.15f * float(Screen::Height()), float(Screen::Width()), Wide(50)}, msgLimit, style);
}

// The frame's picture is 256 texels wide, with its icon in the 58 at the right and 9 of rim at the left.
void Write::DrawGauge() const {
  const float texel = Wide(0.57f);
  const float right = float(Screen::Width());
  const float y = labelRectLeft.Max().y + nextAvailableLeftY + Wide(8);
  const float height = Wide(50 * 0.54f);
  // The bar grows leftwards from the icon: at half damage it is 94.5 of 189 texels, from 152.5 to
  // 58 texels off the right edge. The clamp keeps it within the frame.
  const float fill = (247 - 58) * texel * Clamp01(Config::CarDamage);
  Gui::DrawTexture({right - 58 * texel - fill, y, fill, height}, JaugeFill);
  Gui::DrawTexture({right - 256 * texel, y, 256 * texel, height}, JaugeRightCurrent);
}

void Write::DrawObjective() {
  labelRectTopLeft = DrawHeadline(msgTopLeft, 19, colorTopLeft);
  if (!hasRadar || !radarTarget) return;
  // The arrow turns about its middle, and its ink reaches out that far, so it keeps clear of the screen's top and
  // of the text whichever way it points.
  const float side = Wide(54), reach = kArrowReach * side, gap = Wide(4);
  // At a width ratio of 1 the reach is 30.78, which puts the middle 34.78 left of the text and
  // 32.78 below the top.
  const Vec2 middle(labelRectTopLeft.x - gap - reach, Wide(2) + reach);
  const Rect arrow{middle.x - side / 2, middle.y - side / 2, side, side};
  Gui::Rotate(m_radarHeading, middle);
  Gui::DrawTexture(arrow, RadarTexture);
  // Without the reset, whatever is drawn next would be turned as well.
  Gui::ResetRotation();
}

void Write::DrawScoreLines() {
  const float top = labelRectTopLeft.Max().y + Tall(6);
  // This rectangle of no height remains when there is no text, and lets the gauge move up.
  labelRectLeft = {float(Screen::Width()), top, 0, 0};
  const auto [first, second] = ScoreLinesOf(*Config::currentMISSION);
  if (first.text.empty()) return;

  const GuiStyle firstStyle = Styled("GameLabelLeft", 15, first.color);
  const GuiStyle secondStyle = Styled("GameLabelLeft2", 13, second.color);
  labelRectLeft = AtRightEdge(glm::max(firstStyle.Measure(first.text), secondStyle.Measure(second.text)), top, 6);
  Gui::Label(labelRectLeft, first.text, firstStyle);
  if (second.text.empty()) return;

  Rect below = labelRectLeft;
  below.y += below.height + Wide(1);
  Gui::Label(below, second.text, secondStyle);
  // At a width ratio of 1, with a top of 50 and boxes 26 high, the second starts at 77 and ends at
  // 103, making the height 53.
  labelRectLeft.height = below.Max().y - top;  // so that gauges clear both lines
}

}  // namespace cs
