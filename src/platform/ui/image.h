// A filled rectangle: its colour, or a picture (a texture) tinted by the colour. Images catch
// presses by default.
#pragma once

#include "platform/engine/reflection.h"
#include "platform/render/texture.h"
#include "platform/ui/graphic.h"

namespace sw {

class Image final : public Graphic {
 public:
  Image() : Graphic(true) {}

  [[nodiscard]] Texture* sprite() const { return sprite_.get(); }
  void sprite(Texture* picture) { sprite_ = picture; }

  template <class Info>
  static void Describe(Info& t) {
    Graphic::Describe(t);
    t.Field("sprite", &Image::sprite_);
  }

 private:
  Ref<Texture> sprite_;
};

}  // namespace sw
