#pragma once
// Asks the SDK for its start-up state when the first scene is created. The SDK answers once,
// on its own thread, with the advertising id and the install's attribution; the answer is
// stored there (the attribution values are the only game state the SDK's thread writes) and
// the rest runs on the main thread: on the very first launch the first-launch flag is cleared,
// on every later one the app-open advertisement shows; then the record is saved and the
// backend's start-up verdict requested, which may switch interstitials off.
#include <atomic>
#include <string>

#include "engine/core/component.h"
#include "game/core/locked_string.h"
#include "game/online/network.h"

// What the SDK's answer also fills; nothing reads it.
struct GetSDKinfo {
  inline static LockedString adid;
  inline static LockedString useName;
  inline static LockedString passWord;
  inline static LockedString chanel;
  inline static std::atomic<bool> isZrl{false};
};

class QuarnelSDKInit : public engine::Component {
 public:
  void Awake() override;

  // The SDK's answer, on the SDK's thread. It needs nothing of the component, so an answer
  // that arrives after the component is gone is still safe.
  static void Result(const std::string& adid, bool is_organic, const std::string& network,
                     const std::string& adgroup);
  // The network name as the channel: blanks removed, lower case ("Ad Net 1" gives "adnet1").
  static std::string ChannelOf(const std::string& network);

 private:
  static void ContinueOnMainThread();
  static void OnVerdict(const Network::GameInitState& verdict);
};
