// Draws flat interface shapes in screen pixels (origin lower-left) with OpenGL: rectangles with
// rounded corners or as rings, glyphs from the glyph atlas, and pictures (textures). Everything
// queues into one vertex batch; a call is issued only when a picture changes texture or at End,
// so a menu of solid panels and text costs one draw call.
#pragma once

#include "platform/backend/gl/gl_api.h"

#include <string>
#include <vector>

#include "platform/backend/gl/gl_program.h"
#include "platform/backend/gl/gl_resources.h"
#include "platform/backend/gl/glyph_atlas.h"
#include "platform/math/color.h"
#include "platform/render/texture.h"
#include "platform/ui/rect_transform.h"

namespace sw {

class GlUiPainter {
 public:
  GlUiPainter() = default;
  GlUiPainter(const GlUiPainter&) = delete;
  GlUiPainter& operator=(const GlUiPainter&) = delete;
  ~GlUiPainter();

  // Needs a current GL context; false with `error` set if the program does not build.
  bool Init(const GlyphAtlas& atlas, std::string& error);

  // Starts drawing over what is in the `width` x `height` pixel framebuffer.
  void Begin(int width, int height);
  // A filled rectangle with corners rounded by `radius` pixels (a circle when the radius is half
  // its size); with `ring` > 0 only a border that many pixels wide.
  void Shape(const UiRect& r, Color color, float radius = 0, float ring = 0);
  // A picture stretched over the rectangle, tinted by `color`.
  void Picture(const UiRect& r, Texture& texture, Color color);
  // A glyph from the atlas over the rectangle: its coverage in `color`, or with `colour` its own
  // colours at `color`'s alpha.
  void Glyph(const UiRect& r, const AtlasRegion& region, Color color, bool colour = false);
  // Issues what is queued.
  void End();

  // Draw calls since the last Begin.
  [[nodiscard]] int drawCalls() const { return drawCalls_; }

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float localX, localY;  // pixels from the shape's centre
    float halfWidth, halfHeight, radius, ring;
    float picture;  // 0: the atlas' coverage, 1: sample the picture, 2: the atlas' colours
  };
  void Quad(const UiRect& r, float u0, float v0, float u1, float v1, Color c, float radius,
            float ring, float source);
  void Flush();

  GlProgram program_;
  GlResources pictures_;
  const GlyphAtlas* atlas_ = nullptr;
  GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  size_t indexCapacity_ = 0;
  std::vector<Vertex> vertices_;
  GLuint picture_ = 0;  // texture of the queued pictures
  bool queuedPictures_ = false;
  int drawCalls_ = 0;
};

}  // namespace sw
