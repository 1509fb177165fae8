/*
 * Works out two font sizes from the screen's width ratio once, then writes the credits as rows
 * placed around the middle of the screen.
 */
#include "game/frontend/profile/credit_text.h"

#include "engine/gui/gui.h"
#include "engine/platform/platform.h"
#include "game/core/config.h"

namespace cs {

void CreditText::OnFirstFrame() {
  // A ratio of 1.5 gives 45 for titles and 30 for plain text.
  sizeTitre = RoundToInt(Config::WidthRatio * 30);
  sizeText = RoundToInt(Config::WidthRatio * 20);
}

void CreditText::OnGui() {
  Gui::SetSkin(Config::guiskin);
  GuiStyle& title = Gui::Skin().Style("CreditTitre");
  GuiStyle& plain = Gui::Skin().Style("CreditText");
  // The styles are references, so the sizes are written into the skin's own styles.
  title.fontSize = sizeTitre;
  plain.fontSize = sizeText;

  // Rows count from the middle of the screen.
  const auto write = [this](int row, const GuiStyle& style, std::string_view text) {
    // With sizeTitre at 30 the rows are 27 apart, so row -7 starts 189 above the middle.
    const float rowHeight = 0.9f * sizeTitre;
    Gui::Label({0, Screen::Size().y / 2 + row * rowHeight, Screen::Size().x, float(sizeTitre)}, text, style);
  };
  write(-7, title, "Pellwick");
  write(-6, plain, makerLine);
  write(-5, plain, contactLine);
  write(-3, title, "Music");
  write(-2, plain, musicLine);
  write(1, title, "Copyright");
  write(2, plain, assetLine);
  write(5, title, "Thank you for playing");
}

}  // namespace cs
