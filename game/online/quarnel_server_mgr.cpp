/*
 * Drives a chain of asynchronous backend requests, each started from the reply to the one before:
 * account login, server list, server login, load, then a first save if nothing was stored. The
 * remaining methods are single requests for the server time or a save. Apart from the network
 * pointer, the data worked on is the shared DataMgr::playerData. Login fills in the default
 * network, so the other methods need either an earlier Login or a network set by hand.
 */
#include "game/online/quarnel_server_mgr.h"

#include "engine/assets/component_registry.h"
#include "game/core/data_mgr.h"
#include "game/core/tool.h"
#include "game/online/backend/json_read.h"
#include "game/online/player_data_cloud.h"
#include "game/online/quarnel_app.h"
#include "game/online/sdk_custom_event_name.h"

ENGINE_REGISTER_COMPONENT(QuarnelServerMgr);

using QuarnelFW::JsonInt;

void QuarnelServerMgr::Login(Callback callback) {
  if (!network) network = &Network::instance;
  const std::string name = DataMgr::playerData.UserName;
  const std::string password = DataMgr::playerData.Password;
  // Replies can arrive after the component is gone, so the callbacks hold this reference and test
  // it before use.
  engine::Ref<QuarnelServerMgr> self(this);
  network->Login(name, password, [self, name, password, callback](bool ok, const Network::Json& reply) {
    if (!self || !ok) return;
    // Code 1 goes on to the server login and -1 registers the same name and password first;
    // another code, or none, ends the chain.
    auto code = JsonInt(reply, "code");
    if (code == 1) return self->LoginServer(callback);
    if (code != -1) return;
    self->network->Register(name, password, [self, callback](bool registered, const Network::Json& r) {
      if (self && registered && JsonInt(r, "code") == 1) self->LoginServer(callback);
    });
  });
}

void QuarnelServerMgr::LoginServer(Callback callback) {
  engine::Ref<QuarnelServerMgr> self(this);
  network->GetServerList([self, callback](bool ok, const Network::Json&) {
    if (!self || !ok) return;
    // The list is read from the network object, not from the reply, and only has to be non-empty:
    // "s2" is used whatever it contains.
    const auto& list = self->network->server_list;
    if (!list.is_array() || list.empty()) return;
    self->network->Login_Server("s2", [self, callback](bool in, const Network::Json&) {
      if (self && in) self->LoadData(callback);
    });
  });
}

void QuarnelServerMgr::LoadData(Callback /*callback*/) {
  engine::Ref<QuarnelServerMgr> self(this);
  network->LoadData<PlayerData>([self](bool ok, const Network::Json& reply, std::optional<PlayerData> saved) {
    if (!self || !ok || saved || !reply.is_null()) return;  // a save exists, or the load failed
    self->network->GetServerTime([self](bool timeOk, const Network::Json& time) {
      if (!self || !timeOk) return;
      int64_t systime = JsonInt(time, "systime").value_or(0);
      DataMgr::playerData.setUpTime = systime;
      QuarnelSDK::QuarnelApp::CustomEvent(SDKCustomEventName::LoginTime,
                                          Tool::ConvertLongToDateTime(systime));
      // The flag is cleared before SaveData below, so the first cloud record already holds it as
      // false.
      if (DataMgr::playerData.isFirstLogin) {
        QuarnelSDK::QuarnelApp::CustomEvent("Newbie-1-OpenGame", "1");
        DataMgr::playerData.isFirstLogin = false;
      }
      self->network->SaveData(DataMgr::playerData, [](bool, const Network::Json&) {});
    });
  });
}

void QuarnelServerMgr::GetSeverTime() {
  engine::Ref<QuarnelServerMgr> self(this);
  // The time itself is not used here; a successful reply is just the condition for saving.
  network->GetServerTime([self](bool ok, const Network::Json&) {
    if (self && ok) self->SaveSeverData();
  });
}

void QuarnelServerMgr::GetSeverTimeNow(std::function<void(int64_t)> callBack) {
  network->GetServerTime([callBack](bool ok, const Network::Json& reply) {
    // A failed request still calls back, with 0, the same value as a reply without "systime".
    if (callBack) callBack(ok ? JsonInt(reply, "systime").value_or(0) : 0);
  });
}

void QuarnelServerMgr::SaveSeverData() {
  network->SaveData(DataMgr::playerData, [](bool, const Network::Json&) {});
}

void QuarnelServerMgr::GetWeekEnd(std::function<void(int64_t)> callback) {
  network->GetServerTime([callback](bool ok, const Network::Json& reply) {
    if (!ok || !callback) return;
    // Seconds or other units pass through unchanged: "wend" 1000 and "systime" 400 give 600.
    // Unlike GetSeverTimeNow, a failed request calls nothing.
    callback(JsonInt(reply, "wend").value_or(0) - JsonInt(reply, "systime").value_or(0));
  });
}
