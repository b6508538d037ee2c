// A car's run over a bridge: whether it is on one and which, the way it drives, and the tile
// count of the laying routine. Driving forward the routine lays one brick per tile of travel;
// backing off, the player's car counts the tiles down, so a forward swipe resumes the laying at
// the tile the car is over.
#pragma once

#include "game/level/bridge.h"
#include "platform/engine/game_object.h"

namespace stackway {

class BridgeRun {
 public:
  [[nodiscard]] bool On() const { return on_; }
  // The bridge entered last.
  [[nodiscard]] Bridge* bridge() const { return bridge_.get(); }
  // +1: along the bridge's forward direction, laying bricks; -1: backing off.
  [[nodiscard]] int Direction() const { return direction_; }
  [[nodiscard]] bool Laying() const { return laying_; }
  // The tile at which the next laying routine starts.
  [[nodiscard]] int StartTile() const { return startTile_; }
  // The tile the laying routine lays next.
  [[nodiscard]] int NextTile() const { return nextTile_; }

  // Onto `bridge`, forward, laying from its first tile.
  void Enter(Bridge& bridge);
  // Still on the bridge after all (out of its trigger on the far side), laying from its first
  // tile.
  void StayOn();
  // Off the bridge; the laying routine, if it runs, runs on until it is stopped.
  void Exit() { on_ = false; }
  // Off the bridge at the trigger of `bridge`, which counts as entered last.
  void ExitAt(Bridge& bridge);
  void TurnForward() { direction_ = 1; }
  // Backing off: the laying routine ends at its next pass.
  void TurnBack();
  // True when the laying routine is to start: it was not running, and now it is.
  [[nodiscard]] bool StartLaying();
  // The laying routine ends at its next pass.
  void StopLaying() { laying_ = false; }

  // The laying routine starts counting at the start tile.
  void BeginTiles();
  // Forward travel of `distance` along z; true once it has covered a tile since the last one.
  [[nodiscard]] bool Advance(float distance);
  // On to the next tile, after one was laid or found laid already.
  void NextTileReached();
  // The player's car backing by `distance` along z: a tile's length back takes the count down
  // one, and the laying resumes there.
  void Back(float distance);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("inBridge", &BridgeRun::on_);
    t.Field("bridgeDirection", &BridgeRun::direction_);
    t.Field("bridge", &BridgeRun::bridge_);
  }

 private:
  bool on_ = false;
  int direction_ = 1;
  sw::Ref<Bridge> bridge_;
  bool laying_ = false;  // the laying routine runs; clearing it ends the routine
  int startTile_ = 0;
  float progress_ = 0;  // travel along z since the last tile
  int nextTile_ = 0;
};

}  // namespace stackway
