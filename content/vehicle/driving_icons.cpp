/*
 * Draws the pictures for the driving controls. Each public function passes a size and a drawing
 * routine to Drawn, which paints on clear white and wraps the result as a sprite. Nothing is
 * cached, so each call makes a new texture.
 */
#include "content/vehicle/driving_icons.h"

#include "content/modelling/painter.h"
#include "content/ui/theme.h"

namespace cs::driving_icons {
namespace {

Sprite Drawn(int width, int height, void (*draw)(Painter&)) {
  return {Texture::Painted(width, height, [=] {
    Painter painter(width, height, kWhite.WithAlpha(0));
    draw(painter);
    return painter.Take();
  })};
}

void DrawGasPedal(Painter& pedal) {
  pedal.Box({4, 4, 88, 184}, kWhite, 24);
  for (int groove = 0; groove < 3; ++groove) {
    const float x = 28 + 20.f * float(groove);
    // Erasing cuts the groove through to clear, so whatever lies behind the picture shows. The
    // grooves at x = 28, 48 and 68 are centred on the pedal, which spans 4 to 92.
    pedal.Line({x, 32}, {x, 160}, 9, Ink::Eraser());
  }
}

void DrawBrakePedal(Painter& pedal) {
  pedal.Box({4, 4, 136, 88}, kWhite, 22);
  for (int groove = 0; groove < 3; ++groove) {
    const float y = 28 + 20.f * float(groove);
    pedal.Line({30, y}, {114, y}, 9, Ink::Eraser());
  }
}

void DrawHandbrake(Painter& sign) {
  const Vec2 middle(64);
  sign.Ring(middle, 38, 9, kWhite).Text("P", middle, 58, kWhite);
  // Two arcs of 80 degrees face each other across the ring.
  sign.Arc(middle, 56, -40, 40, 8, kWhite).Arc(middle, 56, 140, 220, 8, kWhite);
}

void DrawArrow(Painter& arrow) { arrow.Polyline({{46, 18}, {92, 64}, {46, 110}}, 22, kWhite); }

void DrawSteeringWheel(Painter& wheel) {
  const Vec2 hub(192);
  const Color spokes = ui::kRaised;
  wheel.Circle(hub, 170, ui::kGlass.WithAlpha(0.3f));
  // Spokes end 152 from the hub, under the rim's inner edge at about 146, so the rim has to be
  // drawn after them.
  wheel.Line({40, 200}, {344, 200}, 40, spokes).Line(hub, {192, 40}, 44, spokes);
  wheel.Circle(hub, 58, spokes).Ring(hub, 30, 8, ui::kMuted);
  // The dark ring covers all but 3.5 texels on either side of the paler one, which leaves a light
  // edge.
  wheel.Ring(hub, 166, 46, ui::kText.WithAlpha(0.55f)).Ring(hub, 166, 39, ui::kPanel.WithAlpha(1));
  wheel.Box({180, 339, 24, 38}, ui::kAccent, 4);
}

}  // namespace

Sprite GasPedal() { return Drawn(96, 192, DrawGasPedal); }
Sprite BrakePedal() { return Drawn(144, 96, DrawBrakePedal); }
Sprite Handbrake() { return Drawn(128, 128, DrawHandbrake); }
Sprite Arrow() { return Drawn(128, 128, DrawArrow); }
Sprite SteeringWheel() { return Drawn(384, 384, DrawSteeringWheel); }

}  // namespace cs::driving_icons
