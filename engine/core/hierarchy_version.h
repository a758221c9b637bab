#pragma once
// A count of the changes to the scenes' structure: an object made or destroyed, given another
// parent, moved among its siblings or to another scene, activated or deactivated, put on
// another layer; a component added, removed, enabled or disabled. What is worked out from the
// structure alone (the UI's draw and hit order, the layout's parts and children, the colliders
// a ray query looks at) is kept until the count moves. Poses are not counted: transforms keep
// their own matrices.
#include <cstdint>

namespace engine {

class HierarchyVersion {
 public:
  static uint64_t current() { return count_; }
  static void Bump() { ++count_; }

 private:
  static inline uint64_t count_ = 0;
};

}  // namespace engine
