/*
 * Works out where persistent data lives and makes sure the folder exists. Path resolves the
 * location afresh on each call, so a change through Set or in the environment takes effect at
 * once. An empty chosen path stands for "none set", which is how Reset works.
 */
#include "engine/platform/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr const char* kAppId = "lunchbox";

struct State {
  std::mutex mutex;
  std::string chosen;  // set through Set
};

State& S() {
  static State s;
  return s;
}

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // pw_dir points into buffer, so it must be copied into the returned string before the buffer
  // goes away.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return ".";
}

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string Resolve() {
  if (!S().chosen.empty()) return S().chosen;
  std::string fromEnv = Environment("LUNCHBOX_DATA_DIR");
  if (!fromEnv.empty()) return WithoutTrailingSlash(fromEnv);
  // XDG asks that a relative XDG_DATA_HOME be ignored.
  std::string xdg = Environment("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + "/" + kAppId;
  return WithoutTrailingSlash(HomeFolder()) + "/.local/share/" + kAppId;
}

}  // namespace

std::string DataFolder::Path() {
  std::string path;
  {
    std::lock_guard lock(S().mutex);
    path = Resolve();
  }
  // Done after the lock is released, so slow disk work does not hold up other callers.
  if (!Files::DirectoryExists(path)) Files::CreateDirectory(path);
  return path;
}

void DataFolder::Set(const std::string& path) {
  std::lock_guard lock(S().mutex);
  S().chosen = path.empty() ? "" : WithoutTrailingSlash(path);
}

void DataFolder::Reset() {
  Set("");
}

}  // namespace engine
