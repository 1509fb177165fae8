/*
 * Edits text from the keyboard in one field at a time, the one held in the shared `edited`. A
 * click starts editing, OnFrame applies the frame's keys through SetText, and Return ends it. Show
 * refreshes the display from m_text and adds the caret only there.
 */
#include "engine/ui/controls.h"
#include "engine/ui/markup.h"

namespace cs {
namespace {

constexpr float kCaretPeriod = 1;  // seconds

Ref<UiInputField> edited;

/// The first `count` characters, without control codes.
std::string Printable(std::string_view text, int count) {
  std::string kept;
  while (!text.empty() && count > 0) {
    const std::string_view before = text;
    if (TakeCharacter(text) < ' ') continue;
    // TakeCharacter shortens text, so the difference in size is the character's length in bytes,
    // and it is copied whole.
    kept += before.substr(0, before.size() - text.size());
    --count;
  }
  return kept;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

}  // namespace

Ref<UiInputField> UiInputField::BeingEdited() { return edited; }

void UiInputField::SetText(std::string text, Notify notify) {
  text = Printable(text, maxLength);
  const bool changed = text != m_text;
  m_text = std::move(text);
  Show();
  if (changed && notify == Notify::Yes) onChanged.Raise(m_text);
}

void UiInputField::OnClick(const PointerEvent&) { edited = this; }

void UiInputField::EndEdit() {
  if (edited != this) return;
  edited = nullptr;
  Show();
  onEndEdit.Raise(m_text);
}

void UiInputField::OnFrame() {
  if (edited != this) return;
  // Backspace on an empty text gives -1, for which Printable returns nothing.
  const int kept = CharacterCount(m_text) - (Input::WasPressed(Key::Backspace) ? 1 : 0);
  // This runs even without input, since SetText calls Show, which blinks the caret.
  SetText(Printable(m_text, kept) + Input::TypedText());
  if (Input::WasPressed(Key::Return)) EndEdit();
}

void UiInputField::Show() {
  const bool isEdited = edited == this;
  const bool showsCaret = isEdited && Repeat(Clock::UnscaledNow(), kCaretPeriod) < kCaretPeriod / 2;
  if (display) {
    // Typed tags must appear as typed.
    display->richText = false;
    display->text = showsCaret ? m_text + "|" : m_text;
  }
  if (placeholder) placeholder->SetActive(m_text.empty() && !isEdited);
}

}  // namespace cs
