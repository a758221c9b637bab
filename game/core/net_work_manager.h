#pragma once
// The connectivity check: whether the internet is reachable, the no-network dialog with the
// action that waits for the connection, and the check when the application regains focus.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

class NetWorkManager : public engine::Component {
 public:
  inline static engine::Ref<NetWorkManager> Instance;

  // True over carrier data or a local network.
  bool CheckNetWork() const;
  // Opens "UINoNetwork" as a pop-up and hands it `callback`, run by its Try Again once online.
  void OpenUINoNetwork(std::function<void()> callback);
  // On regaining focus: nothing when online; offline, every screen is hidden, the home screen
  // opens and the no-network dialog above it (an action already waiting there is kept).
  void CheckNetWorkIsConnect();

  void Awake() override;
};
