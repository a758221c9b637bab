#pragma once
// A token of the level a deferred action belongs to. An action that waits (for an
// advertisement to close, for the no-network dialog's Try Again) takes the token of the running
// level when it starts waiting and does nothing if that level has been cleaned meanwhile: a
// continuation must never act on the next level's objects, or finish a level twice.
//
//   LevelToken token = LevelToken::Current();
//   ... later ...
//   if (token.alive()) NextLevel();
//
// The level controller calls LevelToken::EndLevel() whenever it cleans a level away, and the
// put-in panel whenever it resets the level's locks.
#include <cstdint>

class LevelToken {
 public:
  // The token of the level laid out now.
  static LevelToken Current() { return LevelToken(generation_); }
  // A token that belongs to no level and so never dies (a home-screen pop-up's action).
  static LevelToken Unbound() { return LevelToken(kUnbound); }
  // The running level is gone: every token taken before reads dead.
  static void EndLevel() { ++generation_; }

  bool alive() const { return value_ == kUnbound || value_ == generation_; }

 private:
  static constexpr uint64_t kUnbound = 0;
  explicit LevelToken(uint64_t value) : value_(value) {}
  uint64_t value_;
  inline static uint64_t generation_ = 1;
};
