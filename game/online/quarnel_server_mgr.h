#pragma once
// A login driver without a screen: logs the saved account in (registering it when the backend
// does not know it), logs in to the server "s2" and makes sure a cloud save exists. Every
// failure stops the chain silently. Developer scenes only.
#include <functional>

#include "engine/core/component.h"
#include "game/online/network.h"

class QuarnelServerMgr : public engine::Component {
 public:
  Network* network = nullptr;
  using Callback = std::function<void(bool)>;

  void Login(Callback callback);
  void LoginServer(Callback callback);
  void LoadData(Callback callback);
  void GetSeverTime();
  void GetSeverTimeNow(std::function<void(int64_t)> callBack);
  void SaveSeverData();
  void GetWeekEnd(std::function<void(int64_t)> callback);
  std::string GetMacAddress() const { return ""; }
};
