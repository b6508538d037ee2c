// The stored choices as play uses them. Progress hands back what the store holds, unchecked; a
// value outside its range (a hand-edited or damaged store) would index past the colour and car
// tables or name a level scene that does not exist. Play then uses 0 and says so once per key
// and value; the stored value stays until the player chooses another.
#pragma once

namespace stackway {

class PlayValues {
 public:
  // ColorChoice, a GameColors value 0 to 3.
  static int Color();
  // SelectedCar, a position in a catalogue of `carCount` cars.
  static int Car(int carCount);
  // LastLevel, 0 or more (the main menu wraps values past the last level itself).
  static int Level();
};

}  // namespace stackway
