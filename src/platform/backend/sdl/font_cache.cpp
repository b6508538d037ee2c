#include "platform/backend/sdl/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/utf8_text.h"

namespace sw {
namespace {

const char* FontFile(FontStyle style) {
  return style == FontStyle::Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// The coverage of a rendered glyph, cut to the pixels it touches.
struct Coverage {
  std::vector<uint8_t> pixels;
  int x = 0, y = 0, width = 0, height = 0;  // the cut, in the rendered surface
};

std::optional<Coverage> Rasterise(TTF_Font* font, char32_t c) {
  SDL_Surface* surface =
      TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
  if (!surface) return std::nullopt;
  std::optional<Coverage> out;
  if (surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
    auto alpha = [&](int x, int y) {
      const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
      return static_cast<uint8_t>((p & surface->format->Amask) >> surface->format->Ashift);
    };
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface->h; ++y)
      for (int x = 0; x < surface->w; ++x)
        if (alpha(x, y)) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    Coverage cut;
    if (x1 >= x0) {
      cut = {{}, x0, y0, x1 - x0 + 1, y1 - y0 + 1};
      cut.pixels.reserve(static_cast<size_t>(cut.width) * cut.height);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
          cut.pixels.push_back(alpha(x, y));
    }
    SDL_UnlockSurface(surface);
    out = std::move(cut);
  }
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace

class FontCache::Face {
 public:
  struct Entry {
    char32_t drawn;  // the code point itself, or its fallback
    float advance;
    int minX;                 // the glyph's left bearing, which decides where SDL_ttf puts the pen
    uint32_t generation = 0;  // atlas generation the picture belongs to; 0: not drawn yet
    std::optional<GlyphPicture> picture;
  };

  explicit Face(TTF_Font* font) : font_(font) {
    ascent_ = static_cast<float>(TTF_FontAscent(font));
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font));
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { TTF_CloseFont(font_); }

  Entry& Lookup(char32_t c) {
    auto found = glyphs_.find(c);
    if (found != glyphs_.end()) return found->second;
    char32_t drawn = c;
    if (!Provided(drawn)) drawn = Provided(kReplacementCharacter) ? kReplacementCharacter : U'?';
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font_, drawn, &minX, &maxX, &minY, &maxY, &advance);
    return glyphs_.emplace(c, Entry{drawn, static_cast<float>(advance), minX, 0, std::nullopt})
        .first->second;
  }

  float Kerning(char32_t previous, char32_t c) {
    if (!previous) return 0;
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(font_, Lookup(previous).drawn, Lookup(c).drawn));
  }

  // Draws the entry's picture into the atlas when it has none of this generation; false when
  // the atlas has no room.
  bool Draw(Entry& e, GlyphAtlas& atlas) {
    if (e.generation == atlas.generation()) return true;
    e.picture.reset();
    std::optional<Coverage> cut = Rasterise(font_, e.drawn);
    if (cut && cut->width > 0) {
      auto region = atlas.Add(cut->pixels.data(), cut->width, cut->height, cut->width);
      if (!region) return false;
      // SDL_ttf puts the pen at the surface's left edge, or further in for a glyph that
      // reaches left of it, and the baseline `ascent` rows down.
      float pen = static_cast<float>(std::max(0, -e.minX));
      e.picture =
          GlyphPicture{cut->x - pen, ascent_ - static_cast<float>(cut->y),
                       static_cast<float>(cut->width), static_cast<float>(cut->height), *region};
    }
    e.generation = atlas.generation();
    return true;
  }

  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }

 private:
  bool Provided(char32_t c) const { return TTF_GlyphIsProvided32(font_, c) != 0; }

  TTF_Font* font_;
  float ascent_, lineHeight_;
  std::unordered_map<char32_t, Entry> glyphs_;
};

float FontCache::SizedFace::Advance(char32_t c) {
  return face_ ? face_->Lookup(c).advance * scale_ : 0;
}
float FontCache::SizedFace::Kerning(char32_t previous, char32_t c) {
  return face_ ? face_->Kerning(previous, c) * scale_ : 0;
}
float FontCache::SizedFace::ascent() {
  return face_ ? face_->ascent() * scale_ : 0;
}
float FontCache::SizedFace::lineHeight() {
  return face_ ? face_->lineHeight() * scale_ : 0;
}

FontCache::FontCache() = default;

FontCache::~FontCache() {
  faces_.clear();  // fonts close before the library does
  if (ttfStarted_) TTF_Quit();
}

bool FontCache::Open(std::string& error) {
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttfStarted_ = true;
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    if (!std::filesystem::exists(FontFile(style))) {
      error = std::string("font file missing: ") + FontFile(style) +
              " (Debian package fonts-dejavu-core)";
      return false;
    }
  }
  atlas_.Create();
  return true;
}

int FontCache::RasterSize(float pixelSize) {
  int size = static_cast<int>(std::lround(pixelSize));
  // Small text gets its exact size (hinting matters most there); larger text steps by 4.
  if (size <= 28) return std::max(size, 6);
  return std::min((size + 2) / 4 * 4, 192);
}

FontCache::SizedFace FontCache::At(FontStyle style, float pixelSize) {
  int raster = RasterSize(pixelSize);
  auto& slot = faces_[{style, raster}];
  if (!slot) {
    TTF_Font* font = ttfStarted_ ? TTF_OpenFont(FontFile(style), raster) : nullptr;
    if (!font) return {};
    slot = std::make_unique<Face>(font);
  }
  return {slot.get(), pixelSize / static_cast<float>(raster)};
}

const GlyphPicture* FontCache::Picture(const SizedFace& face, char32_t c) {
  if (!face.face()) return nullptr;
  Face::Entry& e = face.face()->Lookup(c);
  if (!face.face()->Draw(e, atlas_)) {
    atlasFull_ = true;
    return nullptr;
  }
  return e.picture ? &*e.picture : nullptr;
}

void FontCache::BeginFrame() {
  if (!atlasFull_) return;
  atlasFull_ = false;
  atlas_.Reset();
}

}  // namespace sw
