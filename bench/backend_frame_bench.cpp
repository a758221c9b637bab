// A frame of a level in play while 20 backend requests are in flight against the loopback
// backend, against a frame of the same level with none: the transport polls and never waits
// for the network in a frame. The two kinds alternate in rounds of one run: 20 requests go
// out, frames are timed while the server holds their replies, then the replies come, and
// frames are timed with nothing in flight. The figures are the medians of each kind.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/driver/game_host.h"
#include "bench_support.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/online/backend/config.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"
#include "game/puzzle/play/ui_game.h"
#include "support/backend_server.h"

namespace {

constexpr int kRequests = 20, kRounds = 6, kFramesPerBlock = 60;
constexpr int kHoldMs = 1000;  // how long the server holds each reply

// Ticks (unmeasured, a millisecond apart) until `done()`, at most a few seconds.
template <class Done>
bool TickUntil(engine::Engine& engine, Done done) {
  for (int i = 0; i < 5000 && !done(); ++i) {
    engine.Tick(bench::kFrame);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

void Post(int n) {
  int64_t time = Network::RequestTime();
  Network::Form form;
  form.Set("time", std::to_string(time));
  form.Set("n", std::to_string(n));
  Network::instance.Post(QuarnelFW::Config::log() + Network::Form_to_Http(form), time, 0, std::nullopt,
                         [](bool, const nlohmann::json&) {});
}

void BM_LevelFrameWith20RequestsInFlightVsNone(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  const auto data = std::filesystem::temp_directory_path() / "lunchbox-bench-backend";
  std::filesystem::remove_all(data);
  std::vector<double> busy, quiet;
  {
    testing_support::BackendServer server("bench-key");
    server.On("api.kv", "api/vrop.php?act=log", [](const testing_support::BackendServer::Request&) {
      return nlohmann::json{{"code", 1}};
    });
    server.AddFault("api/vrop.php?act=log", {.delayMs = kHoldMs, .times = -1});
    driver::HostOptions options;
    options.dataDir = data.string();
    options.backend = server.baseUrl();
    driver::GameHost host(options);
    engine::Engine& engine = host.engine();
    // The loopback server answers only requests signed with its key.
    auto& settings = QuarnelFW::QrlFWSettings::instance;
    const std::string key = settings ? settings->signingKey : "";
    if (settings) settings->signingKey = "bench-key";
    bench::Frames(engine, 10);
    DataMgr::curLevel = bench::LevelWithRealNumber(24);
    DataMgr::gameState = GameState::GamePlaying;
    UIManager::Instance()->DestroyUI(UIName::UIStart);  // as the start button does
    UIGame::Current()->StartLevel();
    bench::Frames(engine, 200);
    auto idle = [] { return engine::HttpClient::InFlight() == 0; };
    if (!TickUntil(engine, idle)) state.SkipWithError("the game's own requests did not finish");
    int kept = 0;
    for (auto _ : state) {
      for (int round = 0; round < kRounds && !state.error_occurred(); ++round) {
        bench::TimeFrames(engine, kFramesPerBlock, quiet);
        const size_t logged = server.Log().size();
        for (int i = 0; i < kRequests; ++i) Post(i);
        // Most requests reach the server within a few frames, so the frames timed poll live
        // transfers, connected or connecting.
        TickUntil(engine, [&] { return server.Log().size() >= logged + kRequests / 2; });
        // A round whose replies came early (a slow machine) times too few transfers: dropped.
        std::vector<double> block;
        const size_t inFlight = engine::HttpClient::InFlight();
        bench::TimeFrames(engine, kFramesPerBlock, block);
        if (inFlight >= kRequests && engine::HttpClient::InFlight() >= kRequests) {
          busy.insert(busy.end(), block.begin(), block.end());
          ++kept;
        }
        if (!TickUntil(engine, idle)) state.SkipWithError("the replies did not come");
      }
    }
    if (settings) settings->signingKey = key;
    if (kept == 0) state.SkipWithError("no round kept 20 requests in flight while its frames were timed");
    state.counters["rounds"] = kept;
  }
  std::filesystem::remove_all(data);
  Network::instance.ResetForTests();
  const double b = bench::Median(busy), q = bench::Median(quiet);
  state.counters["in_flight_frame_us"] = b;
  state.counters["level_frame_us"] = q;
  state.counters["ratio"] = q > 0 ? b / q : 0;
}
BENCHMARK(BM_LevelFrameWith20RequestsInFlightVsNone)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
