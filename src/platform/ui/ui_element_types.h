// Registers the interface elements: Canvas, RectTransform, Image, Text, Button and InputField.
#pragma once

namespace sw {

void RegisterUiElementTypes();

}  // namespace sw
