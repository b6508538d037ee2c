// Who loses a bump between two cars: the one carrying fewer bricks sheds its stack, and on a
// tie the other one (each car applies the rule from its own side, with the counts as they stand
// then). The Destroy power turns a loss onto the other car.
#pragma once

namespace stackway {

struct Bumper {
  int bricks = 0;
  bool destroys = false;  // holds the Destroy power
};

// True when `self` sheds its stack, false when `other` does.
[[nodiscard]] constexpr bool LosesBump(Bumper self, Bumper other) {
  return other.bricks > self.bricks ? !self.destroys : other.destroys;
}

}  // namespace stackway
