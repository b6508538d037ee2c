/*
 * Opens the font files, chains their faces by style and keeps each drawn glyph for as long as its
 * atlas generation lasts. At gives the shaper of a style; the glyph ids carry a face number that
 * indexes faces_, and Picture turns such an id into a region of the atlas. When the atlas fills
 * up, a flag waits for the next BeginFrame, so regions already handed out in this frame stay
 * valid.
 */
#include "platform/backend/sdl/font_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/backend/sdl/font_files.h"

namespace sw {

// The library pointer stays null unless FreeType starts, so the destructor closes only a library
// that was opened.
struct FontCache::FreeType {
  FT_Library library = nullptr;
  ~FreeType() {
    if (library) FT_Done_FreeType(library);
  }
};

FontCache::FontCache() = default;

FontCache::~FontCache() {
  // The shapers hold plain pointers to the faces, so they go first.
  shapers_.clear();
  faces_.clear();  // faces close before the library does
  freeType_.reset();
}

Expected<> FontCache::Open() {
  Expected<> fonts = OpenFonts();
  atlas_.Create();
  return fonts;
}

Expected<> FontCache::OpenFonts() {
  freeType_ = std::make_unique<FreeType>();
  if (FT_Init_FreeType(&freeType_->library) != 0) {
    freeType_->library = nullptr;
    return Fail("FreeType does not start");
  }
  std::string missing;  // the first font file that did not open
  // Maps a path to its index in faces_, so a file that both styles use is opened once and shared.
  std::map<std::string, uint16_t> opened;
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    std::vector<FontFace*> chain;
    std::vector<uint16_t> ids;
    for (const FontFile& file : FontChain(style)) {
      auto found = opened.find(file.path);
      if (found == opened.end()) {
        Expected<std::unique_ptr<FontFace>> face =
            std::filesystem::exists(file.path) ? FontFace::Open(freeType_->library, file.path)
                                               : Fail("no such file");
        if (!face) {
          if (missing.empty())
            missing = fmt::format("font file missing or unreadable: {} (Debian package {})",
                                  file.path, file.package);
          // The style goes on with a shorter chain; the first problem is still reported at the
          // end.
          continue;
        }
        // The index is read before the push_back below, so it is the place the new face is about
        // to take: 0 for the first.
        found = opened.emplace(file.path, static_cast<uint16_t>(faces_.size())).first;
        (*face)->Serve(file.serves);
        faces_.push_back(std::move(*face));
      }
      chain.push_back(faces_[found->second].get());
      ids.push_back(found->second);
    }
    if (chain.empty()) return Fail(missing);
    shapers_[style] = std::make_unique<TextShaper>(std::move(chain), std::move(ids));
  }
  if (!missing.empty()) return Fail(missing);
  return {};
}

int FontCache::RasterSize(float pixelSize) {
  int size = static_cast<int>(std::lround(pixelSize));
  // Small text gets its exact size (hinting matters most there); larger text steps by 4.
  if (size <= 28) return std::max(size, 6);
  // Rounds to the nearest multiple of 4, halves up: 29 gives 28, 30 gives 32, and anything larger
  // than the cap gives 192.
  return std::min((size + 2) / 4 * 4, 192);
}

// A style without a shaper yields an empty result. The size is passed on exactly as given; only
// the pictures use RasterSize.
TextShaper::Sized FontCache::At(FontStyle style, float pixelSize) {
  auto found = shapers_.find(style);
  if (found == shapers_.end()) return {};
  return {found->second.get(), pixelSize};
}

const GlyphPicture* FontCache::Picture(GlyphId glyph, int rasterSize) {
  if (glyph.face >= faces_.size()) return nullptr;
  // A new entry starts at generation 0 and so counts as not drawn. Map nodes do not move, so a
  // returned pointer survives later insertions.
  Entry& e = pictures_[{glyph.face, glyph.index, rasterSize}];
  if (e.generation == atlas_.generation()) return e.picture ? &*e.picture : nullptr;
  e.picture.reset();
  GlyphBitmap bitmap = faces_[glyph.face]->Draw(glyph.index, rasterSize);
  if (!bitmap.pixels.empty()) {
    std::optional<AtlasRegion> region =
        bitmap.colour
            ? atlas_.AddColour(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width * 4)
            : atlas_.AddCoverage(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
    // Leaves before the generation is stamped, so the glyph is tried again rather than remembered
    // as blank.
    if (!region) {
      atlasFull_ = true;
      return nullptr;
    }
    e.picture = GlyphPicture{static_cast<float>(bitmap.left),
                             static_cast<float>(bitmap.top),
                             static_cast<float>(bitmap.width),
                             static_cast<float>(bitmap.height),
                             *region,
                             bitmap.colour};
  }
  // Blank glyphs are stamped too, with no picture, so a space is not drawn anew at each use.
  e.generation = atlas_.generation();
  return e.picture ? &*e.picture : nullptr;
}

void FontCache::BeginFrame() {
  if (!atlasFull_) return;
  atlasFull_ = false;
  atlas_.Reset();
}

}  // namespace sw
