/*
 * Feeds a driver commands line by line over one game host and data folder, gathering printed text
 * in a stream that outlives restarts.
 */
#include "support/harness.h"

#include <unistd.h>
#include <atomic>
#include <random>

namespace testing_support {

std::filesystem::path MakeTempDir(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // An earlier process with the same id may have left this name behind.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

Harness::Harness(driver::HostOptions options) {
  if (options.dataDir.empty()) {
    dataDir_ = MakeTempDir("lunchbox-test");
    options.dataDir = dataDir_.string();
  } else {
    dataDir_ = options.dataDir;
  }
  // Tests never reach another address: without a loopback backend of their own, the
  // backend's hosts point at a closed loopback port.
  if (options.backend.empty()) options.backend = "http://localhost:9";
  // Kept with the defaults filled in, so Restart reuses the same folder and backend.
  options_ = options;
  host_ = std::make_unique<driver::GameHost>(options_);
  driver_ = std::make_unique<driver::Driver>(out_);
}

void Harness::Restart() {
  driver_.reset();
  // Without this reset, the new host would be built while the old one still lived.
  host_.reset();
  host_ = std::make_unique<driver::GameHost>(options_);
  driver_ = std::make_unique<driver::Driver>(out_);
}

Harness::~Harness() {
  driver_.reset();
  host_.reset();
  std::error_code ec;
  // The error code keeps a failed removal from throwing here; a caller's own folder is removed
  // too.
  std::filesystem::remove_all(dataDir_, ec);
}

void Harness::Run(const std::string& commands) {
  std::istringstream in(commands);
  std::string line;
  while (std::getline(in, line)) driver_->Execute(line);
}

std::string Harness::Output(const std::string& commands) {
  // Drops what earlier runs printed.
  out_.str("");
  Run(commands);
  return out_.str();
}

}  // namespace testing_support
