/*
 * Keeps the place on the bridge as a tile index plus the travel since that tile; Advance only
 * reports a full tile, and NextTileReached must follow to clear the travel and move on.
 */
#include "game/cars/bridge_run.h"

namespace stackway {

void BridgeRun::Enter(Bridge& bridge) {
  on_ = true;
  bridge_ = &bridge;
  direction_ = 1;
  startTile_ = 0;
}

void BridgeRun::StayOn() {
  on_ = true;
  startTile_ = 0;
}

void BridgeRun::ExitAt(Bridge& bridge) {
  on_ = false;
  bridge_ = &bridge;
}

void BridgeRun::TurnBack() {
  laying_ = false;
  direction_ = -1;
}

bool BridgeRun::StartLaying() {
  if (laying_) return false;
  laying_ = true;
  return true;
}

void BridgeRun::BeginTiles() {
  progress_ = 0;
  nextTile_ = startTile_;
}

bool BridgeRun::Advance(float distance) {
  progress_ += distance;
  return progress_ >= Bridge::kTileSpacing;
}

void BridgeRun::NextTileReached() {
  progress_ = 0;
  ++nextTile_;
}

void BridgeRun::Back(float distance) {
  progress_ += distance;
  if (progress_ <= -Bridge::kTileSpacing) {
    progress_ = 0;
    if (nextTile_ >= 1) --nextTile_;
  }
  // Copied on each call, so BeginTiles resumes here: one spacing back from tile 5 gives 4.
  startTile_ = nextTile_;
}

}  // namespace stackway
