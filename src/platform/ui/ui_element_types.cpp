/*
 * Ties each interface element class to a name through RegisterComponent; the names are literals of
 * their own, so renaming a class leaves the name it is registered under unchanged.
 */
#include "platform/ui/ui_element_types.h"

#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sw {

void RegisterUiElementTypes() {
  RegisterComponent<Canvas>("Canvas");
  RegisterComponent<RectTransform>("RectTransform");
  RegisterComponent<Image>("Image");
  RegisterComponent<Text>("Text");
  RegisterComponent<Button>("Button");
  RegisterComponent<InputField>("InputField");
}

}  // namespace sw
