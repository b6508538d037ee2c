#include "platform/ui/input_field.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphemes.h"
#include "platform/ui/text.h"
#include "platform/ui/text_characters.h"
#include "platform/ui/utf8_character.h"

namespace sw {
namespace {

Ref<InputField>& Focused() {
  static Ref<InputField> focused;
  return focused;
}

// The first `limit` characters (code points) of `s`, less a grapheme cluster the limit would cut
// (half a family of joined emoji, a flag's first half).
std::string_view Cut(std::string_view s, size_t limit) {
  size_t i = 0;
  for (size_t n = 0; i < s.size() && n < limit; ++n)
    i += ReadUtf8(s, i).size;
  if (i == s.size()) return s;
  std::vector<size_t> starts = GraphemeStarts(s.substr(0, i + ReadUtf8(s, i).size));
  return s.substr(0, starts.back());
}

// Whether `utf8` is all characters a one-line field holds: no control characters, no broken bytes.
bool Typeable(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    Utf8Character c = ReadUtf8(utf8, at);
    if (!c.valid || IsControlCharacter(c.code)) return false;
    at += c.size;
  }
  return true;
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
  if (!Typeable(utf8)) {
    f->onRefused.Invoke();
    return;
  }
  f->text(f->text_ + std::string(utf8));
}

void InputField::Backspace() {
  InputField* f = focused();
  if (!f || f->text_.empty()) return;
  f->text(std::string_view(f->text_).substr(0, LastGraphemeStart(f->text_)));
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
