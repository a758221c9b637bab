/*
 * Runs a login as a chain of asynchronous steps, where each answer starts the next step or repeats
 * the failed one. Start waits for the SDK's state, then guest login supplies the uid that serves
 * as both arguments of the backend login and registration. A successful login leads to the server
 * list and then the server login. Callbacks hold a Ref instead of a plain pointer, because an
 * answer can arrive after the component is destroyed.
 */
#include "game/online/demo_login.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/event_manager.h"
#include "game/core/quarnel_fw_tool.h"
#include "game/online/backend/json_read.h"
#include "game/online/quarnel_app.h"

ENGINE_REGISTER_COMPONENT(demoLogin);

using QuarnelFW::JsonInt;
using QuarnelSDK::OnLoginListener;
using QuarnelSDK::QuarnelApp;
using QuarnelSDK::SDKCallbackListener;

namespace {
// Runs on the main thread, and only while the driver still exists.
void OnMain(engine::Ref<demoLogin> self, std::function<void(demoLogin&)> step) {
  EventManager::Dispatch([self, step] {
    if (demoLogin* driver = self.get()) step(*driver);
  });
}
}  // namespace

void demoLogin::Start() {
  engine::Ref<demoLogin> self(this);
  // The answer's values are ignored; its arrival alone starts the guest login.
  QuarnelApp::GetInitState(
      SDKCallbackListener::Create([self](const std::string&, bool, const std::string&, const std::string&) {
        OnMain(self, [](demoLogin& d) {
          engine::Log::Info("拿到数据");
          d.StartGuestLogin();
          engine::Log::Info("StarLogin");
        });
      }));
}

void demoLogin::StartGuestLogin() {
  QuarnelFW::Tool::Watch("SdkLogin", -1);
  engine::Log::Info("游客登录中...");
  engine::Ref<demoLogin> self(this);
  QuarnelApp::GuestLogin(OnLoginListener::Create(
      [self](int, const std::string& uid) {
        // The uid is captured by value, because the step runs after the SDK's callback has
        // returned and its reference may no longer be valid.
        OnMain(self, [uid](demoLogin& d) {
          engine::Log::Info("游客登录成功");
          d.LoginBackend(uid);
        });
      },
      [self](int, const std::string&) {
        OnMain(self, [](demoLogin& d) {
          // Retries without a limit; the repeat is queued through OnMain, so it does not start
          // inside the SDK's callback.
          d.StartGuestLogin();
          engine::Log::Info("游客登录失败");
        });
      }));
}

void demoLogin::LoginBackend(const std::string& uid) {
  QuarnelFW::Tool::Watch("LoginServer", -1);
  engine::Ref<demoLogin> self(this);
  network->Login(uid, uid, [self, uid](bool ok, const Network::Json& reply) {
    if (!self) return;
    // A failed request repeats the login with the same uid; the reply's code counts only when the
    // request succeeded.
    if (!ok) {
      engine::Log::Info("登录失败  isOkFalse");
      return self->LoginBackend(uid);
    }
    auto code = JsonInt(reply, "code");
    if (code == 1) {
      QuarnelFW::Tool::Watch("Getting the server list...", -1);
      return self->GetServers();
    }
    // A code of -1 sends the uid to registration, which returns here on success. Any other code,
    // or none, matches neither test and ends the chain.
    if (code == -1) {
      engine::Log::Info("登录失败   value  -1  需要注册");
      self->RegisterBackend(uid);
    }
  });
}

void demoLogin::RegisterBackend(const std::string& uid) {
  engine::Ref<demoLogin> self(this);
  network->Register(uid, uid, [self, uid](bool ok, const Network::Json& reply) {
    if (!self) return;
    // Stays empty when the request fails or the reply has no readable code; an empty optional
    // equals neither 1 nor -2, so registration is repeated.
    std::optional<int64_t> code;
    if (ok) code = JsonInt(reply, "code");
    if (code == 1) return self->LoginBackend(uid);
    engine::Log::Info("logon Value -1");
    // Both 1 and -2 go back to the login; the remaining outcomes register again.
    if (code == -2) return self->LoginBackend(uid);
    self->RegisterBackend(uid);
  });
}

void demoLogin::GetServers() {
  QuarnelFW::Tool::Watch("Get server ...", -1);
  engine::Ref<demoLogin> self(this);
  // The reply itself is not used here; success alone moves on to the server login.
  network->GetServerList([self](bool ok, const Network::Json&) {
    if (!self) return;
    if (ok) {
      QuarnelFW::Tool::Watch("Get server success...", -1);
      return self->LoginServer();
    }
    QuarnelFW::Tool::Watch("Get server repeat...", -1);
    self->GetServers();
  });
}

void demoLogin::LoginServer() {
  engine::Ref<demoLogin> self(this);
  network->Login_Server("s4", [self](bool ok, const Network::Json&) {
    if (!self) return;
    // A refused server login answers at once: the next try waits for the next frame.
    if (!ok) return OnMain(self, [](demoLogin& d) { d.LoginServer(); });
    // The nickname is read from the shared Network object's userdata, not from the reply passed
    // in.
    engine::Log::Info("nickname = " + self->network->userdata.nickname);
    QuarnelFW::Tool::Watch("Load data...", -1);
  });
}

// Asks for the server time again after each failure, and stops at the first success.
void demoLogin::SetBuildData() {
  engine::Ref<demoLogin> self(this);
  network->GetServerTime([self](bool ok, const Network::Json&) {
    if (!self) return;
    if (ok)
      QuarnelFW::Tool::Watch("Get use First build time", -1);
    else
      self->SetBuildData();
  });
}

void demoLogin::EnterGameToMain() {
  QuarnelApp::CreateBanner(320, 50, false, 10, 0);
}

void demoLogin::CloseUI() {
  gameObject().SetActive(false);
}
