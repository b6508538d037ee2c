/*
 * Turns OBJ text into a triangle mesh in one pass. Run cuts the text into lines; Line fills the
 * position, normal and uv pools or passes a face to Face, which gets a mesh vertex for each corner
 * from Corner and then emits triangles. Indices resolve against the pools as filled so far, so a
 * face can use only data from lines above it. The first failure lands in error_, which ends the
 * loop and becomes the result.
 */
#include "platform/render/obj_reader.h"

#include "platform/engine/number_parse.h"

#include <fmt/format.h>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

namespace sw {
namespace {

// The whole text must be one nonzero number: from_chars stops at the first character it cannot
// use, so "3x" fails the end check, and an empty text fails through ec.
bool ParseIndex(std::string_view s, int& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out != 0;
}

// Resolves a 1-based (or negative, counted from the end) OBJ index into a 0-based one.
bool Resolve(int index, size_t count, size_t& out) {
  // With 8 positions, 3 gives 2 and -1 gives 7, while 9 gives 8 and -9 gives -1, both refused.
  // Signed arithmetic keeps that -1 visible; as size_t it would wrap.
  long long i = index > 0 ? index - 1 : static_cast<long long>(count) + index;
  if (i < 0 || i >= static_cast<long long>(count)) return false;
  out = static_cast<size_t>(i);
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) {}

  Expected<MeshData> Run(std::string_view text) {
    size_t start = 0;
    while (start <= text.size() && error_.empty()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      ++line_;
      Line(text.substr(start, end - start));
      start = end + 1;
    }
    if (error_.empty() && mesh_.indices.empty()) Reject("no faces");
    if (!error_.empty()) return Fail(std::move(error_));
    return std::move(mesh_);
  }

 private:
  bool Line(std::string_view line) {
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words = Split(line);
    if (words.empty()) return true;
    std::string_view key = words[0];
    if (key == "v" || key == "vn") {
      Vector3 p;
      if (words.size() < 4 || !ParseFloat(words[1], p.x) || !ParseFloat(words[2], p.y) ||
          !ParseFloat(words[3], p.z))
        return Reject(fmt::format("'{}' needs three numbers", key));
      p.z = -p.z;
      (key == "v" ? positions_ : normals_).push_back(p);
    } else if (key == "vt") {
      Vector2 t;
      if (words.size() < 3 || !ParseFloat(words[1], t.x) || !ParseFloat(words[2], t.y))
        return Reject("'vt' needs two numbers");
      uvs_.push_back(t);
    } else if (key == "f") {
      return Face(words);
    }
    // Groups, smoothing and material names (o, g, s, usemtl, mtllib) carry nothing we draw.
    return true;
  }

  bool Face(const std::vector<std::string_view>& words) {
    if (words.size() < 4) return Reject("a face needs at least three corners");
    std::vector<uint32_t> corners;
    bool flat = false;
    for (size_t i = 1; i < words.size(); ++i) {
      std::optional<CornerVertex> corner = Corner(words[i]);
      if (!corner) return false;
      // One corner without a normal is enough to have every triangle of the face go through
      // FlatNormal.
      flat = flat || !corner->hasNormal;
      corners.push_back(corner->vertex);
    }
    // Fan, with the winding reversed for the mirrored z.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
      auto& idx = mesh_.indices;
      // Corners 0 1 2 3 become 0 2 1 and 0 3 2. A fan from the first corner covers convex polygons
      // exactly.
      idx.insert(idx.end(), {corners[0], corners[i + 1], corners[i]});
      if (flat) FlatNormal(corners[0], corners[i + 1], corners[i]);
    }
    return true;
  }

  struct CornerVertex {
    uint32_t vertex;
    bool hasNormal;
  };

  // One "v", "v/vt", "v//vn" or "v/vt/vn" corner; identical corners with a normal share a
  // vertex, corners without one get their own so the face can have a flat normal. Nullopt after
  // a failure.
  std::optional<CornerVertex> Corner(std::string_view word) {
    std::string_view parts[3];
    int n = 0;
    // n ends as the number of parts; the extra ++n makes up for the loop step that break skips.
    // "5" gives 1, "5//7" gives 3 with an empty middle.
    for (size_t start = 0; n < 3; ++n) {
      size_t slash = word.find('/', start);
      parts[n] = word.substr(start, slash == std::string_view::npos ? slash : slash - start);
      if (slash == std::string_view::npos) {
        ++n;
        break;
      }
      start = slash + 1;
    }
    int iv = 0, it = 0, in = 0;
    // SIZE_MAX stands for "not given" in t and nn, and goes into the key too, so the same position
    // with and without a uv makes two vertices.
    size_t v = 0, t = SIZE_MAX, nn = SIZE_MAX;
    auto bad = [&](const char* what) {
      Reject(fmt::format("bad {} index in '{}'", what, word));
      return std::nullopt;
    };
    if (!ParseIndex(parts[0], iv) || !Resolve(iv, positions_.size(), v)) return bad("vertex");
    // An empty texture part is let through for "v//vn"; an empty normal part, as in "1/2/", is an
    // error.
    if (n > 1 && !parts[1].empty() && (!ParseIndex(parts[1], it) || !Resolve(it, uvs_.size(), t)))
      return bad("texture");
    if (n > 2 && (!ParseIndex(parts[2], in) || !Resolve(in, normals_.size(), nn)))
      return bad("normal");
    bool hasNormal = nn != SIZE_MAX;
    // The key holds resolved indices, so with 8 positions "8/1/1" and "-1/1/1" share one vertex.
    auto key = std::make_tuple(v, t, nn);
    if (hasNormal) {
      if (auto found = shared_.find(key); found != shared_.end())
        return CornerVertex{found->second, true};
    }
    Vertex vertex{positions_[v], hasNormal ? normals_[nn] : Vector3{}, {}};
    if (t != SIZE_MAX) vertex.uv = uvs_[t];
    auto index = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back(vertex);
    if (hasNormal) shared_.emplace(key, index);
    return CornerVertex{index, hasNormal};
  }

  // Takes the corners in the emitted, reversed order, so the normal agrees with the triangle's
  // winding. Adding to what the vertex holds blends the triangles of a fan that meet there.
  void FlatNormal(uint32_t a, uint32_t b, uint32_t c) {
    auto& v = mesh_.vertices;
    Vector3 n = Vector3::Cross(v[b].position - v[a].position, v[c].position - v[a].position);
    for (uint32_t i : {a, b, c})
      v[i].normal = (v[i].normal + n).normalized();
  }

  // The words are views into the caller's text, valid only while it lives. A '\r' before the
  // newline counts as space and drops out; the cast is there because isspace is undefined for
  // negative char values.
  static std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
      size_t start = i;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        ++i;
      if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
  }

  // Keeps the first problem, naming the source and the line; always false.
  bool Reject(std::string_view what) {
    if (error_.empty()) error_ = fmt::format("{}: line {}: {}", source_, line_, what);
    return false;
  }

  std::string source_;
  int line_ = 0;
  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uvs_;
  std::map<std::tuple<size_t, size_t, size_t>, uint32_t> shared_;
  MeshData mesh_;
  std::string error_;
};

}  // namespace

Expected<MeshData> ReadObj(std::string_view text, std::string_view sourceName) {
  return Reader(sourceName).Run(text);
}

}  // namespace sw
