// Ref<T>: equality, ordering and hashing agree, before and after the object goes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <unordered_set>

#include "engine/core/engine.h"

using namespace engine;

namespace {

TEST(RefTest, EqualHandlesHashAlikeWhetherTheirObjectsLiveOrNot) {
  Engine engine;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* gone1 = GameObject::Create("gone1");
  GameObject* gone2 = GameObject::Create("gone2");
  // Slots 0 and 1 are never set, 2 and 3 share a, 4 is b, 5 and 6 share gone1, and 7 is gone2.
  Ref<GameObject> refs[] = {Ref<GameObject>(), Ref<GameObject>(nullptr), a, a, b, gone1, gone1, gone2};
  DestroyImmediate(gone1);
  DestroyImmediate(gone2);
  std::hash<Ref<GameObject>> hash;
  // Compares all pairs in both directions, each handle with itself included.
  for (const auto& x : refs)
    for (const auto& y : refs) {
      if (x == y) {
        EXPECT_EQ(hash(x), hash(y)) << x.identity() << " " << y.identity();
      }
      // Two handles must be equal exactly when neither sorts before the other, or std::set would
      // merge or split entries.
      EXPECT_EQ(x == y, !(x < y) && !(y < x)) << "ordering and equality disagree";
    }
  EXPECT_EQ(refs[5], refs[6]) << "handles of one destroyed object stay equal";
  EXPECT_NE(refs[5], refs[7]) << "handles of two destroyed objects are not the same object";
  EXPECT_NE(refs[5], refs[0]) << "a destroyed object's handle is not a never-set handle";
  EXPECT_EQ(refs[5], nullptr) << "but it reads as empty";
  EXPECT_EQ(refs[0], refs[1]);
}

TEST(RefTest, DestroyedObjectsHandleKeepsItsPlaceInSetsAndMaps) {
  Engine engine;
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  std::unordered_set<Ref<GameObject>> hashed{first, second};
  std::set<Ref<GameObject>> ordered{first, second};
  Ref<GameObject> kept(first);
  // Both containers placed the handles while the objects lived. If destruction changed a hash or
  // the ordering, the lookups below would miss entries that are still there.
  DestroyImmediate(first);
  DestroyImmediate(second);
  EXPECT_EQ(hashed.count(kept), 1u);
  EXPECT_EQ(ordered.count(kept), 1u);
  EXPECT_EQ(hashed.size(), 2u);
  EXPECT_EQ(ordered.size(), 2u);
}

}  // namespace
