/*
 * Turns shapes, pictures and glyphs into quads in one vertex list and draws them in the order they
 * were queued, later ones on top, since depth testing is off. Each vertex carries its colour
 * source and rounding data, so one program handles every kind without a state change. Init comes
 * first, then each frame runs Begin, the drawing calls and End. The queue is sent by Flush, which
 * End calls last and Picture calls when the texture changes.
 */
#include "platform/backend/gl/gl_ui_painter.h"

#include <cstddef>
#include <cstdint>

namespace sw {
namespace {

// Maps pixels to clip space with y up: on an 800 pixel wide screen, x = 200 becomes 200 / 800 * 2
// - 1 = -0.5.
const char* const kVertex = R"(
layout(location = 0) in vec4 aPositionUv;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aPicture;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out float vPicture;
void main() {
  gl_Position = vec4(aPositionUv.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vUv = aPositionUv.zw;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vPicture = aPicture;
}
)";

// Rounded shapes are cut by their signed distance, which also smooths their edges. The output
// is premultiplied, as the atlas' colour glyphs are.
const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in float vPicture;
uniform sampler2D uAtlas;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  if (vPicture > 1.5) {  // a colour glyph: its own premultiplied colours, faded by the alpha
    fragColor = texture(uAtlas, vUv) * vColor.a;
    return;
  }
  vec4 c = vColor;
  if (vPicture > 0.5) c *= texture(uPicture, vUv);
  else c.a *= texture(uAtlas, vUv).a;
  float radius = vShape.z, ring = vShape.w;
  if (radius > 0.0 || ring > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + radius;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    float inside = clamp(0.5 - d, 0.0, 1.0);
    if (ring > 0.0) inside *= clamp(0.5 + d + ring, 0.0, 1.0);
    c.a *= inside;
  }
  fragColor = vec4(c.rgb * c.a, c.a);
}
)";

// These numbers serve both as sampler values and as offsets from GL_TEXTURE0, so the two uses stay
// in step.
constexpr GLuint kAtlasUnit = 0, kPictureUnit = 1;
// Where a quad's colour comes from, as the fragment shader reads `aPicture`.
constexpr float kAtlasCoverage = 0, kPictureSample = 1, kAtlasColour = 2;

}  // namespace

// Needs the GL context still current. Ids stay 0 when Init did not get as far as creating them.
GlUiPainter::~GlUiPainter() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

// Keeps a pointer to the atlas, which must outlive the painter. The program is built before any
// buffers exist, so a failed build leaves none behind.
bool GlUiPainter::Init(const GlyphAtlas& atlas, std::string& error) {
  atlas_ = &atlas;
  if (!program_.Build("interface", kVertex, kFragment, error)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  auto attribute = [](GLuint location, GLint size, size_t offset) {
    FloatAttribute(location, size, sizeof(Vertex), offset);
  };
  // Each location reads a run of neighbouring floats, so the field order in Vertex is part of the
  // layout: location 3 takes halfWidth, halfHeight, radius and ring as one vec4.
  attribute(0, 4, offsetof(Vertex, x));
  attribute(1, 4, offsetof(Vertex, r));
  attribute(2, 2, offsetof(Vertex, localX));
  attribute(3, 4, offsetof(Vertex, halfWidth));
  attribute(4, 1, offsetof(Vertex, picture));
  // The vertex array remembers this binding, so Flush gets the index buffer back by binding vao_
  // alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
  return true;
}

void GlUiPainter::Begin(int width, int height) {
  drawCalls_ = 0;
  vertices_.clear();
  queuedPictures_ = false;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // The frame's alpha stays opaque: screenshots read it back.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  program_.Use();
  glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
  program_.Set("uAtlas", static_cast<int>(kAtlasUnit));
  program_.Set("uPicture", static_cast<int>(kPictureUnit));
  glActiveTexture(GL_TEXTURE0 + kAtlasUnit);
  glBindTexture(GL_TEXTURE_2D, atlas_->texture());
}

// All corners share one texture coordinate in the middle of the solid block, so coverage is 1
// across the quad. The shader then cuts the outline: on a straight edge the distance is 0 and
// coverage 0.5, and a ring of 3 keeps distances from -3 to 0.
void GlUiPainter::Shape(const UiRect& r, Color color, float radius, float ring) {
  float u = atlas_->solidU(), v = atlas_->solidV();
  Quad(r, u, v, u, v, color, radius, ring, kAtlasCoverage);
}

void GlUiPainter::Picture(const UiRect& r, Texture& texture, Color color) {
  GLuint id = pictures_.TextureId(texture);
  // Must run before picture_ changes, because Flush binds picture_ for the quads already queued.
  // Pictures A, A, B cause one flush, before B; shapes and glyphs in between cause none.
  if (queuedPictures_ && id != picture_) Flush();
  picture_ = id;
  queuedPictures_ = true;
  // Textures store their bottom row first, so v runs up with the screen.
  Quad(r, 0, 0, 1, 1, color, 0, 0, kPictureSample);
}

void GlUiPainter::Glyph(const UiRect& r, const AtlasRegion& region, Color color, bool colour) {
  // The atlas holds pictures top row first: the rectangle's bottom takes v1.
  Quad(r, region.u0, region.v1, region.u1, region.v0, color, 0, 0,
       colour ? kAtlasColour : kAtlasCoverage);
}

void GlUiPainter::Quad(const UiRect& r, float u0, float v0, float u1, float v1, Color c,
                       float radius, float ring, float source) {
  if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;
  float hw = r.width / 2, hh = r.height / 2;
  // All four corners carry the same value, so it stays constant across the quad, and the shader's
  // tests at 0.5 and 1.5 fall midway between the sources.
  float p = source;
  // fx and fy are 0 or 1. A 40 pixel wide quad gets localX from -20 to 20 and halfWidth 20, so the
  // shader measures from the centre.
  auto corner = [&](float fx, float fy) {
    return Vertex{r.x + fx * r.width,
                  r.y + fy * r.height,
                  u0 + fx * (u1 - u0),
                  v0 + fy * (v1 - v0),
                  c.r,
                  c.g,
                  c.b,
                  c.a,
                  (fx - 0.5f) * r.width,
                  (fy - 0.5f) * r.height,
                  hw,
                  hh,
                  radius,
                  ring,
                  p};
  };
  vertices_.push_back(corner(0, 0));
  vertices_.push_back(corner(1, 0));
  vertices_.push_back(corner(1, 1));
  vertices_.push_back(corner(0, 1));
}

// Depth writes come back on because a later depth clear obeys the mask. Depth testing and face
// culling stay off, so the next pass must set what it needs.
void GlUiPainter::End() {
  Flush();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void GlUiPainter::Flush() {
  if (vertices_.empty()) return;
  size_t quads = vertices_.size() / 4;
  glBindVertexArray(vao_);
  // Indices depend only on the quad count, so they are rebuilt only on growth, with double the
  // room: 10 quads need 60 and reserve 120, enough for 20. Quad 1 uses 4, 5, 6 and 4, 6, 7.
  if (quads * 6 > indexCapacity_) {
    indexCapacity_ = quads * 6 * 2;
    std::vector<uint32_t> indices;
    indices.reserve(indexCapacity_);
    for (uint32_t q = 0; q < indexCapacity_ / 6; ++q)
      for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(q * 4 + k);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                 indices.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each time lets the driver keep drawing the last batch meanwhile.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0 + kPictureUnit);
  // With no picture queued the atlas fills this unit too, so uPicture still has a texture behind
  // it.
  glBindTexture(GL_TEXTURE_2D, queuedPictures_ ? picture_ : atlas_->texture());
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
  vertices_.clear();
  queuedPictures_ = false;
}

}  // namespace sw
