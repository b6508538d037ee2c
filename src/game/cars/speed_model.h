// How fast a car drives. While accelerating it gains `acceleration` per second up to its top
// speed; otherwise it loses `drag` per second down to rest. The stack slows what it drives at:
// each brick takes the load per brick off the current speed (never below rest), which itself
// stays as it was.
#pragma once

namespace stackway {

class SpeedModel {
 public:
  // A catalogue model: its top speed, the seconds it takes from rest to it, and its load.
  void Configure(float topSpeed, float secondsToTop, float loadPerBrick);
  // The level's speed scale for this kind of car, in percent of the model's top speed.
  void ScaleTopSpeed(int percent);
  void Accelerate(bool on) { accelerating_ = on; }
  [[nodiscard]] bool Accelerating() const { return accelerating_; }

  // One step of `dt` seconds: accelerates or drags, then gives the speed to drive at with
  // `bricks` stacked.
  [[nodiscard]] float Step(float dt, int bricks);

  [[nodiscard]] float Current() const { return current_; }
  // Drives on at `speed` (a bridge run, an arrival, a stop), whatever the model says.
  void RunAt(float speed) { current_ = speed; }
  [[nodiscard]] float TopSpeed() const { return topSpeed_; }
  void TopSpeed(float speed) { topSpeed_ = speed; }
  [[nodiscard]] float Acceleration() const { return acceleration_; }
  [[nodiscard]] float LoadPerBrick() const { return loadPerBrick_; }
  void LoadPerBrick(float load) { loadPerBrick_ = load; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("acceleraty", &SpeedModel::acceleration_);
    t.Field("drag", &SpeedModel::drag_);
    t.Field("midSpeed", &SpeedModel::topSpeed_);
    t.Field("loadValue", &SpeedModel::loadPerBrick_);
    t.Field("currendSpeed", &SpeedModel::current_);
  }

 private:
  float acceleration_ = 0;  // speed gained per second while accelerating
  float drag_ = 500;        // speed lost per second while not accelerating
  float topSpeed_ = 0;
  float loadPerBrick_ = 5;
  float current_ = 0;
  bool accelerating_ = false;
};

}  // namespace stackway
