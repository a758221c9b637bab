#pragma once
// A running engine with the backend client pointed at a loopback backend that signs with a
// test key, in a temporary data folder. Frames advance virtual time; a frame that finds the
// network (or a reply check) busy yields briefly so the loopback server can answer.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "../../engine/platform/temp_folder.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/platform/data_folder.h"
#include "game/core/event_manager.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"
#include "support/backend_server.h"

class BackendTest : public ::testing::Test {
 protected:
  static constexpr const char* kKey = "test-signing-key-0001";

  void SetUp() override {
    engine::Log::SetEchoEnabled(false);
    engine::DataFolder::Set(dir.path());
    saved = QuarnelFW::QrlFWSettings::instance;
    auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
    settings->signingKey = kKey;
    settings->defaultTimeoutSeconds = 1;
    QuarnelFW::QrlFWSettings::instance = settings;
    QuarnelFW::QrlFWSettings::UseBackend(server.baseUrl());
    Network::instance.ResetForTests();
  }
  void TearDown() override {
    Network::instance.ResetForTests();
    QuarnelFW::QrlFWSettings::instance = saved;
    engine::DataFolder::Reset();
    EventManager::ClearQueues();
    engine::Log::SetEchoEnabled(true);
  }

  // Requests on the network, or replies being checked apart from the frame.
  static bool Busy() { return engine::HttpClient::InFlight() > 0 || Network::ChecksApart() > 0; }
  // One frame of `dt` virtual seconds.
  void Frame(float dt = 0.25f) {
    engine.Tick(dt);
    EventManager::MainThreadCall();
    if (Busy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Frames until `done` holds (true) or `maxFrames` have passed (false).
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000, float dt = 0.25f) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Frame(dt);
    }
    return done();
  }
  // Frames until no request is in flight or waiting, then a few more.
  void Settle(int maxFrames = 2000) {
    int quiet = 0;
    for (int i = 0; i < maxFrames && quiet < 12; ++i) {
      Frame();
      quiet = Busy() ? 0 : quiet + 1;
    }
  }

  TempFolder dir;
  engine::Engine engine;
  testing_support::BackendServer server{kKey};
  std::shared_ptr<QuarnelFW::QrlFWSettings> saved;
};
