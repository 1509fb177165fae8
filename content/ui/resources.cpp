/*
 * Supplies the GUI skin and the click sound, both under names that can be looked up.
 * RegisterResources hands over builder functions rather than finished objects. PlayClick finds the
 * named sound object or makes one with BuildClick, the same builder the template is registered
 * with, so it does not depend on the registration.
 */
#include "engine/scene/resources.h"

#include "content/modelling/painter.h"
#include "content/sound/sounds.h"
#include "content/ui/kit.h"
#include "engine/audio/audio.h"
#include "engine/gui/gui.h"
#include "engine/scene/find.h"

namespace cs::ui {
namespace {

constexpr auto kClickObject = "ClicButton";

void BuildClick(SceneObject& root) {
  auto& source = root.Add<AudioSource>();
  source.clip = sounds::Click();
  source.volume = 0.7f;
}

/// A GUI style has no colour of its own for its background.
Sprite Background(Color color) {
  // Only the texture is replaced below. The sprite's other settings stay as RoundedSprite gives
  // them, which is why the new texture keeps the old width.
  Sprite sprite = RoundedSprite();
  const int side = sprite.texture->Width();
  sprite.texture = Texture::Painted(side, side, [side, color] {
    // The clear pixels keep the hue of the box, so blending at the rounded edge brings in no other
    // colour.
    return Painter(side, side, color.WithAlpha(0)).Box({0, 0, float(side), float(side)}, color, kCornerTexels).Take();
  });
  return sprite;
}

GuiStyle Lettering(Font font, Align align, Color color = kText) {
  return {.font = font, .fontSize = 20, .textColor = color, .shadow = kInk.WithAlpha(0.8f), .align = align};
}

std::shared_ptr<GuiSkin> MakeSkin() {
  auto skin = std::make_shared<GuiSkin>();
  skin->label = Lettering(Font::Bold, Align::TopLeft);
  skin->box = Lettering(Font::Bold, Align::Top);
  skin->box.background = Background(kGlass);
  skin->button = Lettering(Font::Bold, Align::Center);
  skin->button.background = Background(kRaised);
  skin->button.pressedBackground = Background(kAccent);
  skin->button.marginLeft = skin->button.marginRight = 6;

  // Filled after skin->button is complete, because MissionsBT copies it as it stands at this
  // point.
  skin->styles = {
      {"CreditTitre", Lettering(Font::BoldItalic, Align::Center, kAccent)},
      {"CreditText", Lettering(Font::Regular, Align::Center)},
      {"GameLabelDist", Lettering(Font::Bold, Align::Center)},
      {"GameLabelLeft", Lettering(Font::Bold, Align::Right)},
      {"GameLabelLeft2", Lettering(Font::Bold, Align::TopRight)},
      {"GameLabelLimit", Lettering(Font::BoldItalic, Align::Center, kBad)},
      {"GameLabelMission", Lettering(Font::Bold, Align::Center)},
      {"GameLabelSpeed", Lettering(Font::BoldItalic, Align::Center)},
      {"GameLabelTopLeft", Lettering(Font::BoldItalic, Align::Right)},
      {"MissionsBT", skin->button},
  };
  return skin;
}

}  // namespace

void PlayClick() {
  // The game's own operations play the same source, so a button that does both still clicks once.
  Ref<AudioSource> source = FindOn<AudioSource>(kClickObject);
  // Uses the same name as the lookup, so the next click finds this object rather than making
  // another.
  if (!source) source = Instantiate({kClickObject, BuildClick}).Get<AudioSource>();
  source->Play();
}

void RegisterResources() {
  Resources::Register("MainGui", MakeSkin);
  Resources::RegisterTemplate(kClickObject, BuildClick);
}

}  // namespace cs::ui
