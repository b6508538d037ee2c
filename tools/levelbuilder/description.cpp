/*
 * Turns the JSON sources into a Description, stopping at the first bad value with a
 * DescriptionError. ReadDescription loads the files and hands their texts to ParseDescription,
 * which reads the catalogue and tuning first because cars and levels are checked against them.
 * Most objects go through a Fields reader: the typed getters note each key they are asked for, and
 * Done, called last, rejects the keys left over. Paths grow as reading descends, so a nested
 * failure can be located exactly.
 */
#include "description.h"

#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace levelbuilder {
namespace {

// Reads one JSON object, remembering where it is, and rejects keys nobody asked for.
class Fields {
 public:
  // Keeps a reference to `j`, so the JSON must outlive the reader. An empty path stands for the
  // root of the file.
  Fields(const Json& j, std::string file, std::string path)
      : j_(j), file_(std::move(file)), path_(std::move(path)) {
    if (!j_.is_object()) Fail(path_, "expected an object, got " + Kind(j_));
  }
  // Called once everything was read: a key nobody asked for is a typo or a stale field.
  void Done() const {
    // Must follow the last getter call, since a valid key that has not been asked for yet would be
    // reported as unknown.
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!asked_.count(it.key())) Fail(At(it.key()), "unknown field");
  }

  // Both bounds are inclusive, and the fallback is returned without a range check. Without a
  // fallback a missing key throws inside Find, so `*fallback` is reached only when it holds a
  // value.
  int Int(const std::string& key, int lo, int hi, std::optional<int> fallback = {}) {
    const Json* v = Find(key, fallback.has_value());
    if (!v) return *fallback;
    if (!v->is_number_integer()) Fail(At(key), "expected a whole number, got " + Kind(*v));
    // Read wide and compared before narrowing: 3000000000 is refused by the range check instead of
    // wrapping into an int.
    long long n = v->get<long long>();
    if (n < lo || n > hi) Fail(At(key), fmt::format("must be {} to {}, got {}", lo, hi, n));
    return static_cast<int>(n);
  }
  double Float(const std::string& key, double lo, double hi, std::optional<double> fallback = {}) {
    const Json* v = Find(key, fallback.has_value());
    if (!v) return *fallback;
    if (!v->is_number()) Fail(At(key), "expected a number, got " + Kind(*v));
    double d = v->get<double>();
    if (d < lo || d > hi)
      Fail(At(key), fmt::format("must be {} to {}, got {}", Text(lo), Text(hi), Text(d)));
    return d;
  }
  bool Bool(const std::string& key, std::optional<bool> fallback = {}) {
    const Json* v = Find(key, fallback.has_value());
    if (!v) return *fallback;
    if (!v->is_boolean()) Fail(At(key), "expected true or false, got " + Kind(*v));
    return v->get<bool>();
  }
  std::string String(const std::string& key, std::optional<std::string> fallback = {}) {
    const Json* v = Find(key, fallback.has_value());
    if (!v) return *fallback;
    if (!v->is_string() || v->get<std::string>().empty())
      Fail(At(key), "expected a non-empty string, got " + Kind(*v));
    return v->get<std::string>();
  }
  std::string OneOf(const std::string& key, const std::set<std::string>& allowed,
                    std::optional<std::string> fallback = {}) {
    // A fallback passes through the same membership test, so it has to be one of the allowed
    // values too.
    std::string s = String(key, fallback);
    if (!allowed.count(s)) {
      std::string list;
      for (const std::string& a : allowed)
        list += (list.empty() ? "" : ", ") + a;
      Fail(At(key), fmt::format("must be one of {}, got \"{}\"", list, s));
    }
    return s;
  }
  V3 Vector(const std::string& key, std::optional<V3> fallback = {}) {
    const Json* v = Find(key, fallback.has_value());
    if (!v) return *fallback;
    if (!v->is_array() || v->size() != 3) Fail(At(key), "expected [x, y, z], got " + v->dump());
    for (const Json& e : *v)
      if (!e.is_number()) Fail(At(key), "expected [x, y, z], got " + v->dump());
    return {(*v)[0].get<double>(), (*v)[1].get<double>(), (*v)[2].get<double>()};
  }
  // A list; `each` is called with the element and its path.
  template <class F>
  void List(const std::string& key, size_t minCount, size_t maxCount, F each) {
    // Lists have no fallback: a missing key throws in Find, so the pointer needs no null check.
    const Json* v = Find(key, false);
    if (!v->is_array()) Fail(At(key), "expected a list, got " + Kind(*v));
    if (v->size() < minCount || v->size() > maxCount)
      Fail(At(key), fmt::format("needs {} to {} entries, has {}", minCount, maxCount, v->size()));
    // Elements are visited in file order, with paths such as "levels[0].platforms[2]"; callers
    // rely on that order to match entries by position.
    for (size_t i = 0; i < v->size(); ++i)
      each((*v)[i], fmt::format("{}[{}]", At(key), i));
  }

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw DescriptionError(fmt::format("{}: {}: {}", file_, where, what));
  }

 private:
  // Returns a pointer into the JSON being read, or null only when the key is absent and optional.
  // A key present with the value null is still returned, and then fails the getter's type check.
  const Json* Find(const std::string& key, bool optional) {
    asked_.insert(key);
    auto it = j_.find(key);
    if (it == j_.end()) {
      if (optional) return nullptr;
      Fail(At(key), "missing");
    }
    return &*it;
  }
  std::string At(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  static std::string Kind(const Json& v) { return v.is_null() ? "null" : v.type_name(); }
  // Stream formatting keeps bounds short in messages: 0.2 prints as "0.2" and 5000 as "5000".
  static std::string Text(double d) {
    std::ostringstream s;
    s << d;
    return s.str();
  }

  const Json& j_;
  std::string file_, path_;
  std::set<std::string> asked_;
};

const std::set<std::string> kMeshes = {"Box", "Capsule", "Cylinder", "Sphere"};
const std::set<std::string> kPaints = {"body", "glass", "light", "trim", "chrome"};

// `label` is what the message calls the source, so text that never came from a file can be
// reported as well.
Json ParseJson(const std::string& text, const std::string& label) {
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {  // malformed, or a number beyond a double's range
    throw DescriptionError(fmt::format("{}: not valid JSON: {}", label, e.what()));
  }
}

CarPart ReadPart(const Json& j, const std::string& file, const std::string& path) {
  Fields f(j, file, path);
  CarPart p;
  p.name = f.String("name");
  p.mesh = f.OneOf("mesh", kMeshes);
  p.at = f.Vector("at");
  p.size = f.Vector("size");
  // Rotation is the one optional field of a part; leaving it out gives V3's default value.
  p.rotation = f.Vector("rotation", V3{});
  p.paint = f.OneOf("paint", kPaints);
  f.Done();
  return p;
}

CarModel ReadCar(const Json& j, const std::string& file, const std::string& path) {
  Fields f(j, file, path);
  CarModel c;
  c.carName = f.String("carName");
  c.wheelRadius = f.Float("wheelRadius", 0.2, 0.8, 0.4);
  c.wheelWidth = f.Float("wheelWidth", 0.1, 0.8, 0.35);
  c.wheelBase = f.Float("wheelBase", 1.2, 3, 2.1);
  c.track = f.Float("track", 1, 2.2, 1.7);
  c.drag = f.Float("drag", 0, 5000, 500);
  // The model's own initial value doubles as the fallback, so the default position is kept in one
  // place.
  c.collector = f.Vector("collector", c.collector);
  f.List("parts", 1, 24,
         [&](const Json& e, const std::string& p) { c.parts.push_back(ReadPart(e, file, p)); });
  f.Done();
  return c;
}

// Only the fields the builder uses; the catalogue's own rules are checked where it is loaded.
CatalogueEntry ReadEntry(const Json& j, const std::string& file, const std::string& path) {
  // Checked by hand instead of through Fields, whose Done would reject the catalogue keys this
  // builder does not read.
  if (!j.is_object()) throw DescriptionError(file + ": " + path + ": expected an object");
  CatalogueEntry e;
  e.carName = j.value("carName", "");
  e.carId = j.value("carId", -1);
  e.speed = j.value("speed", 600.0);
  // A missing or non-object carObject leaves the name empty, which means unset.
  if (j.contains("carObject") && j["carObject"].is_object())
    e.carObject = j["carObject"].value("template", "");
  return e;
}

PlatformDesc ReadPlatform(const Json& j, const std::string& file, const std::string& path) {
  Fields f(j, file, path);
  PlatformDesc p;
  p.bridgeCount = f.Int("bridgeCount", 1, kMaxBridges);
  p.brickCountPerCar = f.Int("brickCountPerCar", 2, 30);
  p.brickCountForBridge = f.Int("brickCountForBridge", kMinBridgeTiles, kMaxBridgeTiles);
  p.stones = f.Int("stones", 0, kMaxStones, 0);
  p.shift = f.Float("shift", -6, 6, 0);
  f.Done();
  return p;
}

LevelDesc ReadLevel(const Json& j, const std::string& file, const std::string& path,
                    size_t carCount) {
  Fields f(j, file, path);
  LevelDesc l;
  f.List("platforms", 1, kMaxPlatforms, [&](const Json& e, const std::string& p) {
    l.platforms.push_back(ReadPlatform(e, file, p));
  });
  f.List("rivals", 0, kMaxRivals, [&](const Json& e, const std::string& p) {
    // The integer test comes first, so the number is extracted only from a real integer. With four
    // cars, 0 to 3 pass and 4 fails; the same model may appear more than once.
    if (!e.is_number_integer() || e.get<long long>() < 0 ||
        e.get<long long>() >= static_cast<long long>(carCount))
      f.Fail(p, fmt::format("a rival's model is a catalogue position 0 to {}, got {}", carCount - 1,
                            e.dump()));
    l.rivals.push_back(e.get<int>());
  });
  l.finishLength = f.Int("finishLength", 1, kMaxFinishLength);
  l.coinValue = f.Int("coinValue", 0, 100000);
  f.Done();
  return l;
}

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are on disk, without line-ending conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DescriptionError(path.string() + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

Description ParseDescription(const Sources& src) {
  Description d;
  Json catalogue = ParseJson(src.catalogue, src.catalogueLabel);
  if (!catalogue.is_object() || !catalogue.contains("carEdits") ||
      !catalogue["carEdits"].is_array())
    throw DescriptionError(src.catalogueLabel + ": carEdits: expected a list");
  for (size_t i = 0; i < catalogue["carEdits"].size(); ++i)
    d.catalogue.push_back(ReadEntry(catalogue["carEdits"][i], src.catalogueLabel,
                                    "carEdits[" + std::to_string(i) + "]"));
  Json tuning = ParseJson(src.tuning, src.tuningLabel);
  // An absent carNames yields a null value, which is not an array, so missing and mistyped lists
  // end in the same message.
  if (!tuning.is_object() || !tuning.value("carNames", Json()).is_array())
    throw DescriptionError(src.tuningLabel + ": carNames: expected a list");
  d.rivalNames = tuning["carNames"].size();

  Json cars = ParseJson(src.cars, src.carsLabel);
  {
    Fields f(cars, src.carsLabel, "");
    // Minimum and maximum are both the catalogue's size, so there must be exactly one body per
    // catalogue entry.
    f.List("cars", d.catalogue.size(), d.catalogue.size(),
           [&](const Json& e, const std::string& p) {
             CarModel m = ReadCar(e, src.carsLabel, p);
             // The car is appended only at the end of this callback, so the number of cars so far
             // is the position of the one being read. While the third is read, d.cars.size() is 2
             // and catalogue[2] is its partner.
             const CatalogueEntry& entry = d.catalogue[d.cars.size()];
             if (m.carName != entry.carName)
               f.Fail(p + ".carName",
                      fmt::format("the catalogue's car at this position is \"{}\", not \"{}\"",
                                  entry.carName, m.carName));
             d.cars.push_back(m);
           });
    f.Done();
  }
  Json levels = ParseJson(src.levels, src.levelsLabel);
  Fields f(levels, src.levelsLabel, "");
  f.List("levels", 1, 999, [&](const Json& e, const std::string& p) {
    // Needs the cars to be read already, because their count limits the rival positions a level
    // may use.
    LevelDesc l = ReadLevel(e, src.levelsLabel, p, d.cars.size());
    // A separate limit from kMaxRivals: a name pool of two refuses a level with three rivals even
    // though the list itself allows it.
    if (l.rivals.size() > d.rivalNames)
      f.Fail(p + ".rivals", "more rivals than names in " + src.tuningLabel);
    d.levels.push_back(l);
  });
  f.Done();
  return d;
}

Description ReadDescription(const std::filesystem::path& contentDir) {
  Sources s;
  // The labels are full paths here, serving both to open the files and to name them in messages.
  s.levelsLabel = (contentDir / "levels/levels.json").string();
  s.carsLabel = (contentDir / "levels/cars.json").string();
  s.catalogueLabel = (contentDir / "assets/CarComplete.json").string();
  s.tuningLabel = (contentDir / "assets/SceneCreator.json").string();
  s.levels = ReadFile(s.levelsLabel);
  s.cars = ReadFile(s.carsLabel);
  s.catalogue = ReadFile(s.catalogueLabel);
  s.tuning = ReadFile(s.tuningLabel);
  Description d = ParseDescription(s);
  // The three folder scans are optional: a missing folder leaves its set or map empty. Subfolders
  // are not entered, and names are stored without extension, so "hit.wav" becomes "hit".
  // ParseDescription alone leaves these members empty.
  if (std::filesystem::is_directory(contentDir / "sounds"))
    for (const auto& e : std::filesystem::directory_iterator(contentDir / "sounds"))
      if (e.path().extension() == ".wav") d.sounds.insert(e.path().stem().string());
  if (std::filesystem::is_directory(contentDir / "assets"))
    for (const auto& e : std::filesystem::directory_iterator(contentDir / "assets"))
      if (e.path().extension() == ".json") d.existingAssets.insert(e.path().stem().string());
  // Templates are parsed in full, unlike sounds and assets, where the name is enough. One
  // malformed template therefore stops the whole read, with its path in the message.
  if (std::filesystem::is_directory(contentDir / "templates"))
    for (const auto& e : std::filesystem::directory_iterator(contentDir / "templates"))
      if (e.path().extension() == ".json")
        d.existingTemplates[e.path().stem().string()] =
            ParseJson(ReadFile(e.path()), e.path().string());
  return d;
}

}  // namespace levelbuilder
