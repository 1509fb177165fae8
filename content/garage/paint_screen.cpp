/*
 * Assembles the widgets of the paint view and wires them to one PaintMenu, which holds the view's
 * state. BuildPaintScreen adds the menu to the panel and links it with the garage and the painter,
 * then lets BuildTools and BuildColourWheel fill in the menu's widget pointers and callbacks. That
 * order matters, because the colour swatches read their starting colour through the menu's
 * painter. After building, control flows from clicks and slider moves into PaintMenu methods, and
 * the callbacks hold plain references to the menu, so it has to live as long as the widgets do.
 */
#include "content/garage/garage_pieces.h"
#include "engine/scene/template.h"
#include "game/frontend/showroom/paint_menu.h"

namespace cs::garage {
namespace {

constexpr float kPanelWidth = 380;
constexpr float kToolHeight = 490;
constexpr float kWheelSide = 230;
constexpr float kDecalCell = 96;

// The caption also names the object, so "SIZE" yields "SIZESlider". The slider is returned without
// a listener; BuildTools stores it in the menu first and connects it later.
UiSlider& LabelledSlider(SceneObject& column, const char* caption, float low, float high) {
  ui::Label(column, caption, ui::Sized(0, 26), ui::kCaption.Left());
  UiSlider& slider = ui::Slider(column, Concat(caption, "Slider"), ui::Sized(0, 40), low, high);
  return slider;
}

// The function passed here builds one grid cell on the root it is given. The picture gets no
// sprite at this point, and the button reports to the OneDecal on the same root, so each cell
// answers for its own decal.
Template DecalEntry() {
  return {"Decal", [](SceneObject& root) {
            ui::Put(root, ui::Sized(kDecalCell, kDecalCell));
            UiImage& face = root.Add<UiImage>();
            face.sprite = ui::RoundedSprite();
            face.color = ui::kRaised;
            UiButton& button = root.Add<UiButton>();
            OneDecal& decal = root.Add<OneDecal>();
            decal.imgDecal = ui::Picture(root, "Picture", ui::Fill(8));
            decal.imgDecal->keepAspect = true;
            button.onClick.Add(decal, &OneDecal::OnClickDecal);
          }};
}

// The four tool nodes all fill the same area and would lie on top of each other if shown together.
// None is hidden here; the menu receives a pointer to each so that it can switch between them.
void BuildTools(SceneObject& area, PaintMenu& menu) {
  menu.toolPaint = ui::Node(area, "PaintTool", ui::Fill());
  SceneObject& paint = ui::Column(*menu.toolPaint, "Lines", ui::Fill(0, 0, 0, 0), 6);
  menu.BrushSize = LabelledSlider(paint, "BRUSH SIZE", 0.1f, 1);
  ui::Label(paint, "Drag on the car to paint", ui::Sized(0, 30), ui::kBody.Sized(20).Left().Colored(ui::kMuted));

  menu.toolDecal = ui::Node(area, "DecalTool", ui::Fill());
  // The window shows three rows: 3 * 96 for the cells plus two gaps of 8 makes 304. The sliders
  // below start at 3 * 96 + 30 = 318, so a change to the row count must be made in both places.
  const ui::Scroller decals =
      ui::ScrollGrid(*menu.toolDecal, "Decals", ui::At(Align::Top, {0, 0}, {kPanelWidth - 40, 3 * kDecalCell + 16}), 3,
                     {kDecalCell, kDecalCell}, 8);
  // Clipping keeps rows that are scrolled out of the window from drawing over the sliders
  // underneath.
  decals.view.Object().Add<UiClip>();
  menu.ScrollContent = decals.content;
  menu.ScrollContentSize = decals.content.Get<UiRect>();
  menu.DecalPrefab = DecalEntry();
  menu.allDecals = Decals();
  // The outline belongs to the tool and not to the scroller's content, so it is not one of the
  // decal cells.
  menu.SelectSprite = ui::Outline(*menu.toolDecal, "Selected", ui::Fill(), ui::kAccent).Object();
  SceneObject& decalSliders =
      ui::Column(*menu.toolDecal, "Sliders", ui::At(Align::Top, {0, 3 * kDecalCell + 30}, {kPanelWidth - 40, 132}), 0);
  menu.DecalSize = LabelledSlider(decalSliders, "SIZE", 0.05f, 0.6f);
  menu.DecalRotation = LabelledSlider(decalSliders, "ROTATION", 0, 360);

  menu.toolRender = ui::Node(area, "EffectTool", ui::Fill());
  SceneObject& effects = ui::Column(*menu.toolRender, "Effects", ui::Fill(), 8);
  ui::Label(effects, "REFLECTION", ui::Sized(0, 26), ui::kCaption.Left());
  for (int cube = 0; cube < kCubeCount; ++cube) {
    // The index is captured by value because the loop variable is gone by the time of a click,
    // while the menu is captured by reference.
    ui::Button(effects, Effects()[cube].name, ui::Sized(0, 60)).OnClick([&menu, cube] {
      menu.OnCickRenderMaterial(cube);
    });
  }

  menu.toolRepaint = ui::Node(area, "RepaintTool", ui::Fill());
  UiText& hint = ui::Label(*menu.toolRepaint, "Tap the car to cover it in wide strokes of the colour below.",
                           ui::At(Align::Top, {0, 10}, {kPanelWidth - 40, 90}), ui::kBody.Sized(22).Left());
  hint.wrap = true;

  // Listeners are added once all three sliders are stored in the menu, so no handler can run while
  // one of those pointers is still unset. The new value is dropped, as the handlers take no
  // argument.
  menu.BrushSize->onChanged.Add([&menu](float) { menu.OnBrushSizeChanged(); });
  menu.DecalSize->onChanged.Add([&menu](float) { menu.OnDecalSizeChanged(); });
  menu.DecalRotation->onChanged.Add([&menu](float) { menu.OnDecalRotationChanged(); });
}

void BuildColourWheel(SceneObject& panel, PaintMenu& menu) {
  SceneObject& picker = ui::Node(panel, "ColourPicker", ui::At(Align::Bottom, {0, 18}, {kPanelWidth - 40, kWheelSide}));
  menu.ColorPicker = picker;
  UiImage& wheel = ui::Picture(picker, "Wheel", ui::At(Align::Left, {0, 0}, {kWheelSide, kWheelSide}), ColourWheel());
  ColorPicker& pick = wheel.Object().Add<ColorPicker>();
  // The picker gets its menu before the pointer events that call it are connected.
  pick.myPaintMenu = menu;
  UiPointerEvents& pointer = wheel.Object().Add<UiPointerEvents>();
  pointer.onDown.Add([&pick](const PointerEvent&) { pick.OnClickDown(); });
  pointer.onUp.Add([&pick](const PointerEvent&) { pick.OnClickUp(); });
  pick.pickerObj = ui::Picture(wheel.Object(), "Marker", ui::Sized(26, 26), ui::RingSprite(), ui::kInk).Get<UiRect>();

  ui::Label(picker, "COLOUR", ui::At(Align::TopRight, {0, 20}, {100, 26}), ui::kCaption);
  // Needs myTexturePainter to be set already. Both swatches start from the painter's brush colour.
  // The wheel takes 230 of the 340 available, which leaves 110 for a swatch of 80 inset by 10.
  menu.BrushColor = ui::Rounded(picker, "BrushColour", ui::At(Align::TopRight, {10, 56}, {80, 80}),
                                menu.myTexturePainter->brushColor);
  menu.RepaintColor = ui::Rounded(picker, "RepaintColour", ui::At(Align::TopRight, {10, 146}, {80, 40}),
                                  menu.myTexturePainter->brushColor);
}

}  // namespace

void BuildPaintScreen(SceneObject& canvas, CamGarage& garage, TexturePainter& painter) {
  Title(canvas, "PAINT SHOP");
  SceneObject& object =
      ui::Panel(canvas, "PAINT", ui::At(Align::TopLeft, {ui::kMargin, 100}, {kPanelWidth, 596}), ui::kGlass);
  PaintMenu& menu = object.Add<PaintMenu>();
  // These links come before the builders below, which read the painter through the menu. The
  // garage gets its way back to the menu here too.
  menu.myGarage = garage;
  menu.myTexturePainter = painter;
  garage.myPainter = menu;

  SceneObject& header = ui::Node(object, "Tools", ui::Strip(Align::Top, 60, 14, 14));
  // The arrows pass a step, -1 for left and 1 for right, and not the number of a tool.
  menu.flecheLeft = ui::IconButton(header, "ToolLeft", "chevron_left", ui::At(Align::Left, {0, 0}, {56, 56}))
                        .OnClick([&menu] { menu.OnClickSelectTool(-1); })
                        .object;
  menu.flecheRight = ui::IconButton(header, "ToolRight", "chevron_right", ui::At(Align::Right, {0, 0}, {56, 56}))
                         .OnClick([&menu] { menu.OnClickSelectTool(1); })
                         .object;
  menu.txtSelectTool = ui::Label(header, "Paint", ui::Fill(64, 0, 64, 0), ui::kHeading);

  SceneObject& area = ui::Node(object, "ToolArea", ui::At(Align::Top, {0, 86}, {kPanelWidth - 40, kToolHeight}));
  BuildTools(area, menu);
  BuildColourWheel(object, menu);

  // The actions hang from the canvas and not from the panel, so hiding the panel alone leaves them
  // on screen. The height is three buttons of 68 plus two gaps of 12, or 228; another button needs
  // another 80.
  SceneObject& actions =
      ui::Column(canvas, "Actions", ui::At(Align::BottomRight, {ui::kMargin, ui::kMargin}, {200, 3 * 68 + 2 * 12}), 12);
  ui::Button(actions, "Undo", ui::Sized(0, 68)).WithIcon("undo").OnClick(menu, &PaintMenu::OnUndo);
  ui::Button(actions, "Reset", ui::Sized(0, 68), ui::Look::Danger)
      .WithIcon("delete")
      .OnClick(menu, &PaintMenu::ResetTexture);
  ui::Button(actions, "Save", ui::Sized(0, 68), ui::Look::Primary)
      .WithIcon("save")
      .OnClick(menu, &PaintMenu::SaveTexture);
}

}  // namespace cs::garage
