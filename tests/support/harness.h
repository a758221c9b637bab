#pragma once
// The headless harness: boots the real game in a temporary data folder and drives it with
// the same commands as `lunchbox --headless --script`.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver/driver.h"
#include "app/driver/game_host.h"

namespace testing_support {

class Harness {
 public:
  explicit Harness(driver::HostOptions options = {});
  ~Harness();

  // Runs driver commands (one a line); throws on the first failing one.
  void Run(const std::string& commands);
  // Runs commands and returns what they printed.
  std::string Output(const std::string& commands);
  // Ends the game and starts it again on the same data folder, as the player's next launch.
  void Restart();
  const std::filesystem::path& dataDir() const { return dataDir_; }
  driver::Driver& driver() { return *driver_; }

 private:
  std::filesystem::path dataDir_;
  driver::HostOptions options_;
  std::ostringstream out_;
  std::unique_ptr<driver::GameHost> host_;
  std::unique_ptr<driver::Driver> driver_;
};

// A fresh, empty folder under the system's temporary folder, removed by the caller.
std::filesystem::path MakeTempDir(const std::string& prefix);

}  // namespace testing_support
