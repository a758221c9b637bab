// A frame while backend requests are in flight against the loopback backend, against an idle
// frame of the same engine: the transport polls and never waits for the network in a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"
#include "support/backend_server.h"

static void BM_BackendFrame(benchmark::State& state) {
  const int inFlight = static_cast<int>(state.range(0));
  engine::Log::SetEchoEnabled(false);
  auto saved = QuarnelFW::QrlFWSettings::instance;
  auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
  settings->signingKey = "bench-key";
  settings->defaultTimeoutSeconds = 600;
  QuarnelFW::QrlFWSettings::instance = settings;
  {
    testing_support::BackendServer server("bench-key");
    server.On("api.kv", "api/vrop.php?act=log", [](const testing_support::BackendServer::Request&) {
      return nlohmann::json{{"code", 1}};
    });
    server.AddFault("api/vrop.php?act=log", {.delayMs = 600000, .times = -1});  // replies never come
    QuarnelFW::QrlFWSettings::UseBackend(server.baseUrl());
    engine::Engine engine;
    Network::GetQrlFW();
    for (int i = 0; i < inFlight; ++i) {
      int64_t time = Network::RequestTime();
      Network::Form form;
      form.Set("time", std::to_string(time));
      form.Set("n", std::to_string(i));
      Network::instance.Post(QuarnelFW::Config::log() + Network::Form_to_Http(form), time, 0, std::nullopt,
                             [](bool, const nlohmann::json&) {});
    }
    // Let every request reach the server, so the frames measured poll live transfers.
    for (int i = 0; i < 2000 && server.Log().size() < static_cast<size_t>(inFlight); ++i) {
      engine.Tick(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (server.Log().size() < static_cast<size_t>(inFlight)) state.SkipWithError("requests did not arrive");
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["in_flight"] = static_cast<double>(engine::HttpClient::InFlight());
  }
  QuarnelFW::QrlFWSettings::instance = saved;
  Network::instance.ResetForTests();
}
BENCHMARK(BM_BackendFrame)->Arg(0)->Arg(20);
