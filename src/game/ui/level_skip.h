// What a level-skip reward does, wherever it was asked for: the progress of a win past level
// index `level` (without its coins), the play button reading "NEXT", and straight into the next
// level (the level list after the last one), logging its start.
#pragma once

namespace stackway {

void SkipPastLevel(int level);

}  // namespace stackway
