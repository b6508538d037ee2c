/*
 * Builds game content from the shipped description and checks that the build is repeatable and
 * that Validate names what is wrong with damaged content. The breach tests start from content that
 * passes, change one thing through the Component and Named lookups, and search the returned
 * messages for the expected text. The description is read from the directory in
 * STACKWAY_CONTENT_DIR, which must be set.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "content.h"

namespace levelbuilder {
namespace {

// The shipped description, cut to its first levels to keep the tests quick (the whole is
// checked by the content-up-to-date test, which builds it and compares every byte).
Description Shipped() {
  const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
  EXPECT_NE(dir, nullptr);
  Description d = ReadDescription(dir);
  d.levels.resize(3);
  return d;
}

TEST(BuildTest, SameDescriptionSameBytes) {
  Description d = Shipped();
  // Two separate builds are compared file by file, so output that varies from run to run would
  // fail here.
  EXPECT_EQ(Build(d).Files(), Build(d).Files());
}

// Matches part of a message, and other breaches may stand beside it, since one change can break
// several rules.
bool Mentions(const std::vector<std::string>& breaches, const std::string& text) {
  for (const std::string& b : breaches)
    if (b.find(text) != std::string::npos) return true;
  return false;
}

// Returns a reference into the object, so the caller edits the content in place. A missing
// component throws, which keeps a case from running without having broken anything.
Json& Component(Json& object, const std::string& type) {
  for (Json& c : object["components"])
    if (c["type"] == type) return c;
  throw std::runtime_error("no " + type);
}

Json& Named(Json& scene, const std::string& name) {
  for (Json& o : scene["objects"])
    if (o.value("name", "") == name) return o;
  throw std::runtime_error("no " + name);
}

// Each broken rule of the game's data gives its own message.
TEST(BuildTest, ValidatorNamesEachBreach) {
  Description d = Shipped();
  const Content sound = Build(d);
  // The undamaged content must pass first, or a breach found below might not come from the case's
  // change.
  EXPECT_TRUE(Validate(sound, d).empty());
  struct Case {
    const char* message;
    // A plain function pointer is enough because the lambdas capture nothing and work only on the
    // content passed in.
    void (*breakIt)(Content&);
  } cases[] = {
      {"templates/Rival2.json: Enemy.id must be the model's catalogue position 2",
       [](Content& c) { Component(c.templates["Rival2"], "Enemy")["id"] = 1; }},
      {"platform 'Platform0' has no bridge",
       [](Content& c) {
         Component(Named(c.scenes["0"], "Platform0"), "Platform")["bridges"] = Json::array();
       }},
      {"0 objects tagged \"FinishPlatform\"",
       [](Content& c) { c.templates["FinishPlatform"]["tag"] = "Untagged"; }},
      {"wall 'WallLeft0' at child 2",
       [](Content& c) {
         Json& kids = c.templates["Platform"]["children"];
         kids[2]["name"] = "WallLeft0";
       }},
      {"templates/Car3.json: a car needs at least five children",
       [](Content& c) {
         Json& kids = c.templates["Car3"]["children"];
         // Each erase shortens the list, so size() - 1 is the new last child every time. The order
         // of the children decides which parts go.
         kids.erase(kids.size() - 1);  // the effects
         kids.erase(kids.size() - 1);  // the name label
         kids.erase(kids.size() - 1);  // the collector
       }},
      {"reference 'p0b7' names no object",
       [](Content& c) {
         Component(Named(c.scenes["1"], "Platform0"), "Platform")["bridges"][0]["ref"] = "p0b7";
       }},
      {"asset 'BrickPurple' is neither generated, in content/assets nor a sound clip",
       [](Content& c) {
         Component(c.templates["FieldBrick"], "MeshRenderer")["materials"][0]["asset"] =
             "BrickPurple";
       }},
  };
  for (const Case& k : cases) {
    // Each case damages its own copy, so the changes do not pile up.
    Content broken = sound;
    k.breakIt(broken);
    std::vector<std::string> breaches = Validate(broken, d);
    EXPECT_TRUE(Mentions(breaches, k.message)) << "no breach mentions: " << k.message;
  }
}

TEST(BuildTest, CatalogueMustMatchTheCarTemplates) {
  Description d = Shipped();
  // Positions count from 0, so entry 2 must have carId 2 and entry 3 must name Car3.
  d.catalogue[2].carId = 5;
  d.catalogue[3].carObject = "Car4";
  // The content is built from an untouched description and only the one given to Validate is
  // changed, so the two disagree.
  std::vector<std::string> breaches = Validate(Build(Shipped()), d);
  EXPECT_TRUE(Mentions(breaches, "carEdits[2].carId must be 2"));
  EXPECT_TRUE(Mentions(breaches, "carEdits[3].carObject must be {\"template\": \"Car3\"}"));
}

}  // namespace
}  // namespace levelbuilder
