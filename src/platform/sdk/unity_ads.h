// The Unity-Ads-like network stand-in. After initialisation the network loads every placement
// it knows (the `unityads.placements` of the ad settings) on its own, reports each one ready,
// and loads a full-screen placement again after it has been shown. Frame thread only; every
// notification arrives through the frame pump (sdk.h), at a later frame than its cause.
#pragma once

#include <string>

namespace sw::unityads {

enum class ShowResult { Failed, Skipped, Finished };

class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnReady(const std::string& placementId) = 0;
  virtual void OnError(const std::string& message) = 0;
  virtual void OnStarted(const std::string& placementId) = 0;
  virtual void OnFinished(const std::string& placementId, ShowResult result) = 0;
};

// An empty game id is rejected (with a log line and an error notification).
void Initialize(const std::string& gameId, bool testMode);
[[nodiscard]] bool IsInitialized();

// Listeners are told in the order they were added. Remove one before it is destroyed.
void AddListener(Listener* listener);
void RemoveListener(Listener* listener);

[[nodiscard]] bool IsReady(const std::string& placementId);
// Shows a ready interstitial or rewarded placement; anything else reports an error and a
// failed finish.
void Show(const std::string& placementId);
// Shows the strip of a ready banner placement; it replaces the strip on screen, if any.
void ShowBanner(const std::string& placementId);
// Takes the strip off the screen; the placement stays loaded.
void HideBanner();

// Back to a fresh start: not initialised, no listeners, nothing loaded.
void Reset();

}  // namespace sw::unityads
