/*
 * Parses small JSON texts into a Description and checks the values, the defaults and the wording
 * of errors, then measures the shipped levels. The error tests start from texts that parse,
 * replace one fragment and expect a DescriptionError that gives the file and the path to the bad
 * value. The last test reads the real description from STACKWAY_CONTENT_DIR and compares its early
 * levels with its late ones.
 */
#include "description.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace levelbuilder {
namespace {

// The name "A" must match the car at the same position in kCatalogue, or even the minimal
// description is refused.
const char* kCars = R"({"cars": [{"carName": "A",
  "parts": [{"name": "Body", "mesh": "Box", "at": [0, 0.5, 0], "size": [1.8, 0.6, 3], "paint": "body"}]}]})";

// The cases below look up fragments of this text letter by letter, so a change in spacing here
// breaks them.
const char* kLevels = R"({"levels": [
  {"platforms": [{"bridgeCount": 1, "brickCountPerCar": 10, "brickCountForBridge": 10}],
   "rivals": [0], "finishLength": 5, "coinValue": 100}]})";

const char* kCatalogue =
    R"({"type": "CarComplete", "carEdits": [{"carName": "A", "carId": 0, "speed": 500}]})";
// Two names allow at most two rivals in a level, which the case with three rivals relies on.
const char* kTuning = R"({"type": "SceneCreator", "carNames": ["X", "Y"]})";

// Both texts default to valid ones, so a test passes only the one it wants to damage.
Sources Texts(std::string levels = kLevels, std::string cars = kCars) {
  Sources s;
  s.levels = std::move(levels);
  s.cars = std::move(cars);
  s.catalogue = kCatalogue;
  s.tuning = kTuning;
  return s;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is replaced. If there is none, the expectation prints the fragment and
  // replace throws out_of_range, so a case cannot go on with unchanged text.
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(DescriptionTest, ReadsAMinimalDescription) {
  Description d = ParseDescription(Texts());
  ASSERT_EQ(d.levels.size(), 1u);
  EXPECT_EQ(d.levels[0].platforms[0].brickCountForBridge, 10);
  EXPECT_EQ(d.levels[0].rivals, std::vector<int>{0});
  // kCars gives no wheel radius, so this value comes from the parser.
  EXPECT_EQ(d.cars[0].wheelRadius, 0.4);  // the default
  EXPECT_EQ(d.catalogue[0].speed, 500);
  EXPECT_EQ(d.rivalNames, 2u);
}

TEST(DescriptionTest, BadValuesNameFileAndPath) {
  // Two cases look alike but break different rules: four rivals exceed the limit of 3 entries,
  // while three are within it but outnumber the two names. The last case turns levels into a
  // number and moves the list to "x", so the text remains valid JSON and the type is what fails.
  struct Case {
    std::string from, to, message;
  } cases[] = {
      {R"("bridgeCount": 1)", R"("bridgeCount": 4)",
       "levels.json: levels[0].platforms[0].bridgeCount: must be 1 to 3, got 4"},
      {R"("brickCountForBridge": 10)", R"("brickCountForBridge": 5)",
       "levels[0].platforms[0].brickCountForBridge: must be 8 to 40, got 5"},
      {R"("rivals": [0])", R"("rivals": [3])", "levels[0].rivals[0]: a rival's model is"},
      {R"("rivals": [0])", R"("rivals": [0, 0, 0, 0])", "levels[0].rivals: needs 0 to 3 entries"},
      {R"("finishLength": 5)", R"("finishLength": 21)", "levels[0].finishLength: must be 1 to 20"},
      {R"("coinValue": 100)", R"("coinValue": 100, "colour": 2)",
       "levels[0].colour: unknown field"},
      {R"("rivals": [0])", R"("rivals": [0, 0, 0])",
       "levels[0].rivals: more rivals than names in SceneCreator.json"},
      {R"("finishLength": 5)", R"("finishLength": "five")",
       "levels[0].finishLength: expected a whole number, got string"},
      {R"("levels": [)", R"("levels": 7, "x": [)", "levels.json: levels: expected a list"},
  };
  for (const Case& c : cases) {
    try {
      ParseDescription(Texts(Replace(kLevels, c.from, c.to)));
      // Does not leave the test, so the remaining cases still run after one is wrongly accepted.
      ADD_FAILURE() << "accepted: " << c.to;
    } catch (const DescriptionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << "got: " << e.what() << "\nwant: " << c.message;
    }
  }
}

TEST(DescriptionTest, BadCarsNameFileAndPath) {
  // The last case puts a second car in front while the catalogue lists one, hence the odd range "1
  // to 1".
  struct Case {
    std::string from, to, message;
  } cases[] = {
      {R"("mesh": "Box")", R"("mesh": "Teapot")",
       "cars.json: cars[0].parts[0].mesh: must be one of"},
      {R"("carName": "A")", R"("carName": "B")",
       "cars[0].carName: the catalogue's car at this position is \"A\", not \"B\""},
      {R"("at": [0, 0.5, 0])", R"("at": [0, 0.5])", "cars[0].parts[0].at: expected [x, y, z]"},
      {R"("carName": "A")", R"("carName": "A", "speed": 600)", "cars[0].speed: unknown field"},
      {R"([{"carName")", R"([{"carName": "A", "parts": []}, {"carName")",
       "cars.json: cars: needs 1 to 1 entries, has 2"},
  };
  for (const Case& c : cases) {
    try {
      ParseDescription(Texts(kLevels, Replace(kCars, c.from, c.to)));
      ADD_FAILURE() << "accepted: " << c.to;
    } catch (const DescriptionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << "got: " << e.what();
    }
  }
}

TEST(DescriptionTest, InvalidJsonNamesTheFile) {
  try {
    Sources s = Texts("{");
    // The label stands in for the file's path in messages, so the error must begin with it.
    s.levelsLabel = "content/levels/levels.json";
    ParseDescription(s);
    ADD_FAILURE();
  } catch (const DescriptionError& e) {
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(std::string(e.what()).rfind("content/levels/levels.json: not valid JSON", 0), 0u)
        << e.what();
  }
}

// The shipped levels start gently and grow harder.
TEST(DescriptionTest, ShippedLevelsFollowADifficultyCurve) {
  const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
  ASSERT_NE(dir, nullptr);
  Description d = ReadDescription(dir);
  // With at least 20 levels each quarter below holds five or more, and the two do not overlap.
  ASSERT_GE(d.levels.size(), 20u);
  const LevelDesc& first = d.levels.front();
  EXPECT_LE(first.platforms.size(), 2u);
  EXPECT_LE(first.rivals.size(), 1u);
  // The opening level must have single bridges and no stones, and one full load of bricks must be
  // enough to cross.
  for (const PlatformDesc& p : first.platforms) {
    EXPECT_EQ(p.bridgeCount, 1);
    EXPECT_EQ(p.stones, 0);
    EXPECT_LE(p.brickCountForBridge, p.brickCountPerCar) << "one trip crosses a first bridge";
  }
  // Averages over the first and last quarter of the levels.
  struct Measure {
    double platforms = 0, bridges = 0, rivals = 0, rivalSpeed = 0, stones = 0;
  };
  // Adds up the levels from `from` up to but not including `to`. Both calls cover the same number
  // of levels, so the sums compare as averages would.
  auto measure = [&](size_t from, size_t to) {
    Measure m;
    for (size_t i = from; i < to; ++i) {
      const LevelDesc& l = d.levels[i];
      m.platforms += l.platforms.size();
      m.rivals += l.rivals.size();
      // Adds the level's mean rival speed: 500 and 600 give 250 + 300 = 550. A level without
      // rivals skips the loop, adds nothing and divides by nothing.
      for (int r : l.rivals)
        m.rivalSpeed += d.catalogue[r].speed / l.rivals.size();
      for (const PlatformDesc& p : l.platforms) {
        // Adds the mean bridge count per platform: counts of 1 and 3 give 0.5 + 1.5 = 2. The cast
        // to double keeps the fractions, which whole-number division would drop.
        m.bridges += p.bridgeCount / double(l.platforms.size());
        m.stones += p.stones;
      }
    }
    return m;
  };
  // Rounds down, and levels left over fall in the middle: with 22 levels q is 5, so the late group
  // starts at index 17.
  size_t q = d.levels.size() / 4;
  Measure early = measure(0, q), late = measure(d.levels.size() - q, d.levels.size());
  // Strictly greater, so a measure that stays level from the first quarter to the last fails too.
  EXPECT_GT(late.platforms, early.platforms);
  EXPECT_GT(late.bridges, early.bridges);
  EXPECT_GT(late.rivals, early.rivals);
  EXPECT_GT(late.rivalSpeed, early.rivalSpeed);
  EXPECT_GT(late.stones, early.stones);
  for (size_t i = 0; i < d.levels.size(); ++i)
    EXPECT_LE(d.levels[i].rivals.size(), d.rivalNames) << "level " << i;
}

}  // namespace
}  // namespace levelbuilder
