/*
 * Checks which car a catalogue offers at a given level and how it finds cars by id. Each test
 * fills the catalogue in code, asks it for a car, and reads the marks it leaves in Progress, whose
 * store is opened anew for each test. GetCar with a flag takes a level and returns a car id or -1;
 * GetCar alone takes an id and returns a template. Marks last through a test, so the order of its
 * calls matters.
 */
#include "game/core/car_complete.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_fixture.h"
#include "game/progress/progress.h"
#include "platform/engine/game_object.h"

namespace stackway::test {
namespace {

using Entry = CarComplete::CarEditComplete;

Entry Car(int id, int level, bool opened = false) {
  Entry e;
  e.carId = id;
  e.openWhichLevel = level;
  e.isOpened = opened;
  return e;
}

class CarCompleteTest : public CoreTest {
 protected:
  // A catalogue made in code; entries are (carId, openWhichLevel, isOpened).
  CarComplete& Catalogue(std::vector<Entry> entries) {
    cars.carEdits = std::move(entries);
    cars.carCount = static_cast<int>(cars.carEdits.size());
    // This is the same member on every call: a second call replaces the entries behind references
    // returned earlier.
    return cars;
  }
  CarComplete cars;
};

TEST_F(CarCompleteTest, OffersTheHighestReachedCarAndStopsWhileItIsOwned) {
  CarComplete& c = Catalogue({Car(0, 2, true), Car(1, 2), Car(2, 5)});
  bool completed = false;
  EXPECT_EQ(c.GetCar(1, completed), -1) << "nothing reached yet";
  EXPECT_FALSE(completed);

  // Cars 0 and 1 both unlock at 2, and a tie goes to the earlier entry, so getting 1 shows that
  // the opened car 0 is left out of the ranking.
  EXPECT_EQ(c.GetCar(3, completed), 1);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(Progress::isShowedCar(1));
  EXPECT_FALSE(Progress::isOpenedCar(1)) << "offering is not owning";

  Progress::OpenCar(1);
  // Reset by hand, because a call that offers nothing leaves the flag untouched.
  completed = false;
  EXPECT_EQ(c.GetCar(4, completed), -1);
  EXPECT_FALSE(completed);
  EXPECT_EQ(c.GetCar(5, completed), 2);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(Progress::isShowedCar(2));
}

TEST_F(CarCompleteTest, EqualUnlockLevelsOfferTheEarlierEntry) {
  CarComplete& c = Catalogue({Car(0, 1, true), Car(1, 4), Car(2, 6), Car(3, 6), Car(4, 4)});
  bool completed = false;
  EXPECT_EQ(c.GetCar(6, completed), 2);
  EXPECT_EQ(c.GetCar(5, completed), 1);

  // A long list with many ties, where an unstable sort would reorder equals.
  std::vector<Entry> many{Car(0, 1, true)};
  for (int id = 1; id < 64; ++id)
    many.push_back(Car(id, 2 + (id * 7) % 5));  // levels 2..6: first 6 at id 2, first 5 at id 4
  CarComplete& big = Catalogue(many);
  // Ids 2, 7, 12 and so on all unlock at level 6; the first of them must win.
  EXPECT_EQ(big.GetCar(6, completed), 2);
  EXPECT_EQ(big.GetCar(5, completed), 4);
}

TEST_F(CarCompleteTest, OwnedBestCandidateBlocksAnOlderUnownedOne) {
  CarComplete& c = Catalogue({Car(0, 1, true), Car(1, 2), Car(2, 3)});
  // Owned through Progress while its entry's isOpened stays false, so car 2 still ranks first at
  // level 9 and then blocks the offer.
  Progress::OpenCar(2);
  bool completed = true;  // left as it was
  EXPECT_EQ(c.GetCar(9, completed), -1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(Progress::isShowedCar(1)) << "the next candidate is not tried";
}

TEST_F(CarCompleteTest, OpenedEntriesAreNeverOffered) {
  CarComplete& c = Catalogue({Car(0, 1, true), Car(1, 3, true)});
  bool completed = false;
  EXPECT_EQ(c.GetCar(10, completed), -1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(Progress::isShowedCar(1));
}

TEST_F(CarCompleteTest, LookupsByIdFindTheEntryAndFallBackToEntryZerosTemplate) {
  sw::GameObject* starter = sw::GameObject::Create("Starter");
  sw::GameObject* racer = sw::GameObject::Create("Racer");
  CarComplete& c = Catalogue({Car(0, 1, true), Car(1, 2), Car(2, 3)});
  c.carEdits[0].carObject = starter;
  c.carEdits[2].carObject = racer;
  c.carEdits[2].price = 4200;

  EXPECT_EQ(c.GetCar(2), racer);
  EXPECT_EQ(c.GetCar(1), starter) << "an entry without a template";
  EXPECT_EQ(c.GetCarEdits(2).price, 4200);
  // Comparing addresses shows that the lookup returns the catalogue's own entry, not a copy.
  EXPECT_EQ(&c.GetCarEdits(1), &c.carEdits[1]);

  // The lookups search by carId, not by position.
  c.carEdits[1].carId = 7;
  EXPECT_EQ(&c.GetCarEdits(7), &c.carEdits[1]);
}

TEST_F(CarCompleteTest, UnknownIdIsAnErrorNamingTheId) {
  CarComplete& c = Catalogue({Car(0, 1, true)});
  // Below the range, one past the single entry, and far beyond it.
  for (int id : {-1, 1, 99}) {
    try {
      (void)c.GetCarEdits(id);
      ADD_FAILURE() << "no error for id " << id;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("no car has carId " + std::to_string(id)),
                std::string::npos)
          << e.what();
    }
    // The fallback to entry zero's template covers a known id without a template, not an unknown
    // id.
    EXPECT_THROW((void)c.GetCar(id), std::out_of_range);
  }
  EXPECT_THROW((void)Catalogue({}).GetCar(0), std::out_of_range) << "empty catalogue";
}

}  // namespace
}  // namespace stackway::test
