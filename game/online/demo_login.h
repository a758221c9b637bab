#pragma once
// A developer login driver: the SDK's guest account, then the backend login (registering when
// needed), the server list and the server login to "s4", each failed step tried again at once.
// The SDK answers on its own thread; every step continues on the main thread.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/online/network.h"

class demoLogin : public engine::Component {
 public:
  engine::Ref<engine::Slider> progress;
  float timer = 5;
  engine::Ref<engine::Text> txtTips, txtVersion;
  Network* network = &Network::instance;
  ENGINE_FIELDS(demoLogin, progress, txtTips, txtVersion)

  void Start() override;

  void StartGuestLogin();
  void LoginBackend(const std::string& uid);
  void RegisterBackend(const std::string& uid);
  void GetServers();
  void LoginServer();
  void SetBuildData();
  void EnterGameToMain();
  void CloseUI();
  void ChangeTips() {}
  void SetServerData() {}
  void GetVersion() {}
  std::string GetMacAddress() const { return ""; }
};
