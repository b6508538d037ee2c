#include "platform/ui/input_field.h"

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace sw {
namespace {

Ref<InputField>& Focused() {
  static Ref<InputField> focused;
  return focused;
}

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Bytes of the character that starts at s[i]: a whole UTF-8 sequence, or 1 for any byte that
// starts none (a stray continuation byte, a bad lead), so invalid text is cut too.
size_t CharacterSize(std::string_view s, size_t i) {
  auto lead = static_cast<unsigned char>(s[i]);
  size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  for (size_t k = 1; k < size; ++k)
    if (i + k >= s.size() || !IsContinuation(s[i + k])) return k;
  return size;
}

// The first `limit` characters of `s`.
std::string_view Cut(std::string_view s, size_t limit) {
  size_t i = 0;
  for (size_t n = 0; i < s.size() && n < limit; ++n)
    i += CharacterSize(s, i);
  return s.substr(0, i);
}

}  // namespace

void InputField::text(std::string_view value) {
  text_ = characterLimit > 0 ? Cut(value, static_cast<size_t>(characterLimit)) : value;
  Show();
}

bool InputField::isFocused() const {
  return Focused().get() == this;
}

InputField* InputField::focused() {
  InputField* f = Focused().get();
  return f && f->isActiveAndEnabled() ? f : nullptr;
}

void InputField::TypeText(std::string_view utf8) {
  InputField* f = focused();
  if (!f) return;
  f->text(f->text_ + std::string(utf8));
}

void InputField::Backspace() {
  InputField* f = focused();
  if (!f || f->text_.empty()) return;
  size_t end = f->text_.size() - 1;
  while (end > 0 && IsContinuation(f->text_[end]))
    --end;
  f->text(std::string_view(f->text_).substr(0, end));
}

void InputField::Submit() {
  if (InputField* f = focused()) f->EndEdit();
}

void InputField::PointerUp(bool over) {
  Selectable::PointerUp(over);
  if (over && interactable()) Focus();
}

void InputField::OnStart() {
  Show();
}

void InputField::OnDisabled() {
  Selectable::OnDisabled();
  if (isFocused()) EndEdit();
}

void InputField::Focus() {
  if (isFocused()) return;
  // A press on another input ends the edit in progress first.
  Submit();
  Focused() = this;
  EventSystem::SetSelectedGameObject(&gameObject());
  Show();
}

void InputField::EndEdit() {
  if (!isFocused()) return;
  Focused().reset();
  if (EventSystem::currentSelectedGameObject() == &gameObject())
    EventSystem::SetSelectedGameObject(nullptr);
  Show();
  onEndEdit.Invoke();
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text(text_);
  // The placeholder goes while the player edits, so the caret never sits inside its words.
  if (Graphic* p = placeholder.get()) p->enabled(text_.empty() && !isFocused());
}

}  // namespace sw
