// A one-line text input (the player's name). A tap on it gives it the keyboard focus; typed text
// arrives through TypeText and Backspace (the desktop backend forwards the keyboard, tests and
// the bot call them directly) and shows in `textComponent`, or `placeholder` while it is empty and
// not being edited. Typed or pasted text that holds a control character or broken bytes is
// refused whole (a line break would split the field over two lines, an escape leave the rest of
// its colour code), and `onRefused` runs so the screen can say why. Backspace takes the last
// character as a reader sees it (a flag, a joined emoji, a letter with its accents).
// Editing ends with Submit, or when a press lands anywhere else; `onEndEdit` then runs once.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/hook.h"
#include "platform/engine/reflection.h"
#include "platform/ui/selectable.h"

namespace sw {

class Text;

class InputField final : public Selectable {
 public:
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  // Characters (code points) it holds, 0: no limit; a grapheme cluster the limit would cut goes.
  int characterLimit = 0;
  Hook onEndEdit;
  Hook onRefused;  // typed text was refused: it held characters the field does not take

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit) without ending an edit.
  void text(std::string_view value);
  bool isFocused() const;

  // The focused input, or nullptr.
  static InputField* focused();
  // Keyboard entry into the focused input; nothing when none is focused.
  static void TypeText(std::string_view utf8);
  static void Backspace();
  static void Submit();

  void PointerUp(bool over) override;
  void OnStart() override;
  void OnDisabled() override;

  template <class Info>
  static void Describe(Info& t) {
    Selectable::Describe(t);
    t.Field("textComponent", &InputField::textComponent);
    t.Field("placeholder", &InputField::placeholder);
    t.Field("characterLimit", &InputField::characterLimit);
    t.Field("onEndEdit", &InputField::onEndEdit);
    t.Field("onRefused", &InputField::onRefused);
    t.Field("text", &InputField::text_);
  }

 private:
  void Focus();
  void EndEdit();
  void Show();

  std::string text_;
};

}  // namespace sw
