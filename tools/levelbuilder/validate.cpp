// Structural checks of the generated content: what the game code relies on, checked on the
// data before it is written. The content test checks the same again on the loaded objects.
#include <fmt/format.h>
#include <set>

#include "content.h"
#include "expanded.h"

namespace levelbuilder {
namespace {

bool StartsWith(const std::string& s, const std::string& prefix) {
  // A string shorter than the prefix compares unequal, so "Wal" does not match "Wall" and no
  // length test is needed.
  return s.compare(0, prefix.size(), prefix) == 0;
}

// Every reference, template and asset named anywhere in the file exists.
// The templates a generated file may name: the generated ones, and those already on disk.
std::map<std::string, Json> KnownTemplates(const Content& c, const Description& d) {
  std::map<std::string, Json> known = d.existingTemplates;
  // Generated templates replace entries of the same name read from disk, so files are checked
  // against the templates of this run and not against those they are about to overwrite.
  for (const auto& [name, t] : c.templates)
    known[name] = t;
  return known;
}

// Looks up names under the three keys "ref", "template" and "asset". References are resolved among
// the objects held by x, so callers add the file's objects to x first.
void CheckNames(const Json& file, const ExpandedFile& x, const Content& c, const Description& d) {
  std::vector<std::string> names;
  CollectNamed(file, "ref", names);
  for (const std::string& r : names)
    if (!x.Resolve(r)) x.Breach("reference '" + r + "' names no object");
  // The list is reused, and emptying it keeps references from being looked up as templates.
  names.clear();
  CollectNamed(file, "template", names);
  for (const std::string& t : names)
    if (!c.templates.count(t) && !d.existingTemplates.count(t))
      x.Breach("template '" + t + "' is neither generated nor in content/templates");
  names.clear();
  CollectNamed(file, "asset", names);
  for (const std::string& a : names)
    if (!c.assets.count(a) && !d.existingAssets.count(a) && !d.sounds.count(a))
      x.Breach("asset '" + a + "' is neither generated, in content/assets nor a sound clip");
}

// The caller must have made sure that p carries a Platform component, as the pointer is used
// untested.
void CheckPlatform(const ExpandedFile& x, const Expanded& p) {
  const Json* platform = p.Component("Platform");
  const Json bridges = platform->value("bridges", Json::array());
  if (bridges.empty()) x.Breach("platform '" + p.name + "' has no bridge");
  for (const Json& b : bridges) {
    const Expanded* bridge = x.Resolve(b.value("ref", ""));
    // The order of the tests matters: each level is known to exist before it is indexed. The path
    // is bridge root, first child, first child, which in the bridge template is root, Way, Road.
    bool ok = bridge && !bridge->children.empty() && !bridge->children[0]->children.empty() &&
              bridge->children[0]->children[0]->Component("Bridge");
    if (!ok)
      x.Breach(
          fmt::format("platform '{}': bridge {} has no Bridge on its first child's first child",
                      p.name, b.dump()));
  }
  int walls = 0;
  for (size_t i = 0; i < p.children.size(); ++i) {
    if (!StartsWith(p.children[i]->name, "Wall")) continue;
    ++walls;
    // i counts all children, not just walls. The platform template's own parts take positions 0 to
    // 4 (ground, field mark, foundation, two edge strips), so a wall at 4 or lower means that one
    // of them is gone or the order has changed.
    if (i < 5)
      x.Breach(fmt::format("platform '{}': wall '{}' at child {}, walls belong at 5 and higher",
                           p.name, p.children[i]->name, i));
  }
  // The level start lifts every other pair counting from the last child, so one odd wall would
  // shift the pairing along both sides.
  if (walls % 2) x.Breach("platform '" + p.name + "': walls come in pairs");
}

void CheckLevel(const std::string& name, const Json& scene, const Content& c, const Description& d,
                const LevelDesc& l, const std::map<std::string, Json>& known,
                std::vector<std::string>& breaches) {
  size_t carCount = d.cars.size();
  ExpandedFile x(known, breaches, "scenes/" + name + ".json");
  // All objects go in before the names are checked, so a reference may point to an object further
  // down the scene.
  for (const Json& o : scene["objects"])
    x.Add(o);
  CheckNames(scene, x, c, d);
  int finishPlatforms = 0, controllers = 0, touch = 0;
  // Only the scene's root objects are counted and inspected here; a component on a child does not
  // satisfy these checks.
  for (const auto& root : x.roots()) {
    finishPlatforms += root->tag == "FinishPlatform";
    touch += root->Component("TouchSystem") != nullptr;
    // A missing id reads as -1 and is reported like one out of range. With 3 cars, ids 0 to 2
    // pass.
    if (const Json* enemy = root->Component("Enemy"))
      if (enemy->value("id", -1) < 0 || enemy->value("id", -1) >= static_cast<int>(carCount))
        x.Breach("rival '" + root->name + "' has no catalogue model");
    if (const Json* finish = root->Component("FinishScript")) {
      size_t objects = finish->value("finishObjects", Json::array()).size();
      if (objects != static_cast<size_t>(l.finishLength))
        x.Breach("the finish lists " + std::to_string(objects) + " finish objects, the level " +
                 std::to_string(l.finishLength));
    }
    const Json* manager = root->Component("LevelManager");
    // The rest of the loop body is for the manager alone, so a check meant for every root belongs
    // above this line.
    if (!manager) continue;
    ++controllers;
    Json platforms = manager->value("platforms", Json::array());
    // A wrong count is recorded without stopping, and the platforms that are listed still get
    // checked.
    if (platforms.size() != l.platforms.size()) x.Breach("LevelManager lists the wrong platforms");
    for (const Json& p : platforms) {
      const Expanded* e = x.Resolve(p.value("ref", ""));
      if (e && e->Component("Platform")) {
        CheckPlatform(x, *e);
      } else {
        x.Breach("LevelManager platform " + p.dump() + " has no Platform");
      }
    }
  }
  if (finishPlatforms != 1)
    x.Breach(std::to_string(finishPlatforms) + " objects tagged \"FinishPlatform\", one expected");
  if (controllers != 1) x.Breach("one LevelManager expected");
  if (touch != 1) x.Breach("one TouchSystem expected");
}

// Checks the player and the rival template of each car, then the hand-written catalogue against
// the same numbering.
void CheckCars(const Content& c, const Description& d, const std::map<std::string, Json>& known,
               std::vector<std::string>& breaches) {
  for (size_t k = 0; k < d.cars.size(); ++k) {
    for (bool player : {true, false}) {
      std::string name = player ? tpl::Car(static_cast<int>(k)) : tpl::Rival(static_cast<int>(k));
      ExpandedFile x(known, breaches, "templates/" + name + ".json");
      // at() throws when the template is absent instead of recording a breach, so both templates
      // of every car must have been generated by now.
      const Json& j = c.templates.at(name);
      const Expanded* car = x.Add(j);
      if (car->children.size() < 5) x.Breach("a car needs at least five children");
      // The size is tested again because the check above only records its breach and goes on; a
      // car with two children must not be indexed at 2.
      if (car->children.size() > 2 && car->children[2]->children.size() < 4)
        x.Breach("the wheel group (child 2) needs four wheels");
      if (!car->Component("CapsuleCollider") || !car->Component("PhysicsBody"))
        x.Breach("a car needs a body and a capsule collider");
      // The two sides differ in both wrong cases: a player car without Car, and a rival with it.
      if (player != (car->Component("Car") != nullptr))
        x.Breach(player ? "a catalogue car needs Car" : "a rival must not carry Car");
      const Json* enemy = car->Component("Enemy");
      // Both variants need Enemy, with exactly the id k; a missing id reads as -1 and never
      // matches.
      if (!enemy || enemy->value("id", -1) != static_cast<int>(k))
        x.Breach("Enemy.id must be the model's catalogue position " + std::to_string(k));
    }
  }
  // The catalogue is authored by hand; its entry k must be car k and name its template.
  for (size_t k = 0; k < d.catalogue.size(); ++k) {
    const CatalogueEntry& e = d.catalogue[k];
    std::string where = "assets/CarComplete.json: carEdits[" + std::to_string(k) + "]";
    if (e.carId != static_cast<int>(k))
      breaches.push_back(where + ".carId must be " + std::to_string(k));
    if (e.carObject != tpl::Car(static_cast<int>(k)))
      breaches.push_back(where + ".carObject must be {\"template\": \"" +
                         tpl::Car(static_cast<int>(k)) + "\"}");
  }
}

}  // namespace

// Breaches from every step gather in one list, so a single run reports them together; an empty
// result means none was found. The known templates are built once and shared by all the checks.
std::vector<std::string> Validate(const Content& c, const Description& d) {
  std::vector<std::string> breaches;
  const std::map<std::string, Json> known = KnownTemplates(c, d);
  for (const auto& [name, t] : c.templates) {
    // Each template gets its own ExpandedFile, so its references must resolve within that
    // template.
    ExpandedFile x(known, breaches, "templates/" + name + ".json");
    x.Add(t);
    CheckNames(t, x, c, d);
  }
  for (size_t i = 0; i < d.levels.size(); ++i) {
    std::string name = std::to_string(i);
    // Scenes are keyed by the level's index as text, so level 0 is checked against scene "0".
    CheckLevel(name, c.scenes.at(name), c, d, d.levels[i], known, breaches);
  }
  CheckCars(c, d, known, breaches);
  return breaches;
}

}  // namespace levelbuilder
