/*
 * Exercises a pool of game objects keyed by name, in a small scene: a root carrying the pool, two
 * child holders and a "Coin" template with one child. GetObj hands out an inactive instance
 * parented under one holder; RecycleObj deactivates it, moves it under the other holder and files
 * it for reuse. The fixture is rebuilt for each test, so each one starts with nothing filed.
 */
#include "game/widgets/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace {

using namespace engine;

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::Create("Pool");
    recycling = GameObject::Create("RecyclingPool", &root->transform());
    created = GameObject::Create("ProCreatePool", &root->transform());
    pool = root->AddComponent<ObjectPool>();
    prefab = GameObject::Create("Coin");
    GameObject::Create("Shine", &prefab->transform());
    engine.Tick(1.0f / 60);  // Start finds the two holders
  }
  Engine engine;
  ObjectPool* pool = nullptr;
  GameObject* recycling = nullptr;
  GameObject* created = nullptr;
  GameObject* prefab = nullptr;
};

TEST_F(ObjectPoolTest, TheSceneHasOnePoolAndItFindsItsHolders) {
  EXPECT_EQ(ObjectPool::instance, pool);
  EXPECT_EQ(pool->RecyclingPool.get(), recycling);
  EXPECT_EQ(pool->ProCreatePool.get(), created);
}

TEST_F(ObjectPoolTest, AFreshInstanceIsAnInactiveCopyNamedLikeItsTemplate) {
  GameObject* a = pool->GetObj(*prefab);
  EXPECT_NE(a, prefab);
  EXPECT_EQ(a->name(), "Coin");
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), &created->transform());
  EXPECT_NE(a->transform().Find("Shine"), nullptr);
}

TEST_F(ObjectPoolTest, RecycledInstancesAreHandedOutAgain) {
  GameObject* a = pool->GetObj(*prefab);
  a->SetActive(true);
  pool->RecycleObj(*a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform().parent(), &recycling->transform());
  // The key is the object's name, which the copy took from its template.
  ASSERT_EQ(pool->Pool["Coin"].size(), 1u);
  GameObject* b = pool->GetObj(*prefab);
  EXPECT_EQ(b, a);
  EXPECT_EQ(b->transform().parent(), &created->transform());
  EXPECT_TRUE(pool->Pool["Coin"].empty());
}

TEST_F(ObjectPoolTest, InstancesReactivatedByTheirUsersAreNotHandedOut) {
  GameObject* a = pool->GetObj(*prefab);
  pool->RecycleObj(*a);
  // The instance is still filed at this point, but being active marks it as in use, so GetObj has
  // to pass it over and supply another object.
  a->SetActive(true);  // a user took it back without asking
  GameObject* b = pool->GetObj(*prefab);
  EXPECT_NE(b, a);
  EXPECT_EQ(b->name(), "Coin");
}

TEST_F(ObjectPoolTest, DestroyedInstancesDropOutOfThePool) {
  GameObject* a = pool->GetObj(*prefab);
  pool->RecycleObj(*a);
  Destroy(a);
  // The tick carries out the destruction, leaving an entry for a dead object that GetObj must
  // discard rather than return.
  engine.Tick(1.0f / 60);
  GameObject* b = pool->GetObj(*prefab);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->name(), "Coin");
  EXPECT_TRUE(pool->Pool["Coin"].empty());
}

TEST_F(ObjectPoolTest, ASecondRecycleOfTheSameInstanceFilesItOnce) {
  GameObject* a = pool->GetObj(*prefab);
  pool->RecycleObj(*a);
  pool->RecycleObj(*a);
  EXPECT_EQ(pool->Pool["Coin"].size(), 1u);
  EXPECT_EQ(pool->GetObj(*prefab), a);
  // The call above emptied the list, so this one must make a new copy. An instance filed twice
  // would reach two users at once.
  EXPECT_NE(pool->GetObj(*prefab), a);
}

TEST_F(ObjectPoolTest, InstancesAreFiledByName) {
  GameObject* other = GameObject::Create("Gem");
  GameObject* coin = pool->GetObj(*prefab);
  GameObject* gem = pool->GetObj(*other);
  pool->RecycleObj(*coin);
  pool->RecycleObj(*gem);
  EXPECT_EQ(pool->GetObj(*other), gem);
  EXPECT_EQ(pool->GetObj(*prefab), coin);
}

}  // namespace
