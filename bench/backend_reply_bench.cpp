// The longest frame while a reply is received and checked: a 100 MB reply is cut off at the
// cap and fails, and a reply of a few MB is digested apart from the frame; neither may hold a
// frame beyond the 16 ms of a 60 Hz frame ("longest_frame_ms").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"
#include "support/backend_server.h"

static void BM_BackendLargeReplyFrames(benchmark::State& state) {
  const size_t replyBytes = static_cast<size_t>(state.range(0)) << 20;
  engine::Log::SetEchoEnabled(false);
  auto saved = QuarnelFW::QrlFWSettings::instance;
  auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
  settings->signingKey = "bench-key";
  settings->defaultTimeoutSeconds = 1;
  QuarnelFW::QrlFWSettings::instance = settings;
  double longest = 0;
  {
    testing_support::BackendServer server("bench-key");
    const std::string big(replyBytes, 'b');
    server.On("api.kv", "api/vrop.php?act=log", [&](const testing_support::BackendServer::Request&) {
      return nlohmann::json{{"code", 1}, {"big", big}};
    });
    QuarnelFW::QrlFWSettings::UseBackend(server.baseUrl());
    engine::Engine engine;
    Network::GetQrlFW();
    for (auto _ : state) {
      bool answered = false;
      int64_t time = Network::RequestTime();
      Network::Form form;
      form.Set("time", std::to_string(time));
      Network::instance.Post(QuarnelFW::Config::log() + Network::Form_to_Http(form), time, 0, std::nullopt,
                             [&](bool, const nlohmann::json&) { answered = true; });
      for (int i = 0; i < 20000 && !answered; ++i) {
        auto started = std::chrono::steady_clock::now();
        engine.Tick(0.25f);  // virtual time: the wait after a failure passes in a few frames
        longest = std::max(
            longest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
      if (!answered) state.SkipWithError("no answer");
    }
  }
  state.counters["longest_frame_ms"] = longest;
  QuarnelFW::QrlFWSettings::instance = saved;
  Network::instance.ResetForTests();
}
// A reply beyond the cap (cut off), and one within it (checked apart from the frame).
BENCHMARK(BM_BackendLargeReplyFrames)->Arg(100)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);
