// One ad of a stand-in network, from load to show: a load fills or not (as the settings say)
// and reports at a later frame; a loaded full-screen ad shows once on the ad screen and ends
// with the configured outcome. Both networks build on it; it logs every step.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/sdk/ad_kinds.h"
#include "platform/sdk/ad_settings.h"

namespace sw::sdk {

class AdUnit : public std::enable_shared_from_this<AdUnit> {
 public:
  enum class State { Empty, Loading, Loaded, Showing, Destroyed };

  static std::shared_ptr<AdUnit> Create(AdNetwork network, AdFormat format, std::string id);

  // Starts a load whose result `done(filled)` arrives at a later frame. An empty id is never
  // requested and a destroyed unit never loads: both return false with a log line.
  // A new load supersedes one still under way.
  bool Load(std::function<void(bool filled)> done);

  // Shows a loaded full-screen ad. Returns false, with a log line, when nothing is loaded, the
  // screen is taken or the ad is set to fail (the load is used up then). `closed` runs when the
  // ad leaves the screen.
  bool Show(std::function<void(ShowOutcome)> closed);

  // Further loads and notifications of this unit are dropped.
  void Destroy();

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] bool loaded() const { return state_ == State::Loaded; }
  [[nodiscard]] AdNetwork network() const { return network_; }
  [[nodiscard]] AdFormat format() const { return format_; }
  [[nodiscard]] const std::string& id() const { return id_; }
  [[nodiscard]] const AdBehaviour& behaviour() const;

  void Log(std::string_view what) const;

 private:
  AdUnit(AdNetwork network, AdFormat format, std::string id);

  AdNetwork network_;
  AdFormat format_;
  std::string id_;
  State state_ = State::Empty;
  int loadsStarted_ = 0;  // lets a superseded load's result go unheard
};

}  // namespace sw::sdk
