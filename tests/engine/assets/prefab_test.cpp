// Prefabs: building trees with fields and references, copying with re-pointed references,
// and clear errors for malformed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

struct PrefabStep {
  int kind = 0;
  float seconds = 0;
  ENGINE_FIELDS(PrefabStep, kind, seconds)
};

class PrefabProbe : public Component {
 public:
  bool flag = false;
  int count = 0;
  double coins = 0;
  std::string label;
  Vector3 offset{0, 0, 0};
  Color tint;
  std::vector<int> numbers;
  std::vector<PrefabStep> steps;
  Ref<GameObject> target;
  Ref<PrefabProbe> sibling;
  std::vector<Ref<GameObject>> items;
  int awakeCount = 0;
  bool targetBoundAtAwake = false;
  void Awake() override {
    ++awakeCount;
    targetBoundAtAwake = static_cast<bool>(target);
  }
  ENGINE_FIELDS(PrefabProbe, flag, count, coins, label, offset, tint, numbers, steps, target, sibling, items)
};
ENGINE_REGISTER_COMPONENT(PrefabProbe);

namespace {

const char* kPanel = R"({
  "name": "Panel", "layer": "UI",
  "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [10, 20] },
  "components": [ { "type": "PrefabProbe", "flag": true, "count": 3, "coins": 2.5, "label": "hi",
                    "offset": [1, 2, 3], "tint": "#FF000080", "numbers": [4, 5],
                    "steps": [ { "kind": 2, "seconds": 0.5 } ],
                    "target": "BG/Button", "sibling": "BG", "items": [".", "BG"] } ],
  "children": [
    { "name": "BG", "active": false, "transform": { "position": [0, 1, 0], "rotation": [0, 90, 0] },
      "components": [ { "type": "PrefabProbe", "label": "bg" } ],
      "children": [ { "name": "Button" } ] } ] })";

class PrefabTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* Build(const char* json) {
    return Prefab::FromJson(Json::parse(json), "Prefabs/UI/Test")->Instantiate();
  }
  std::string ErrorOf(const char* json) {
    try {
      Build(json);
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(PrefabTest, BuildsTreeWithFieldsAndBindsReferencesBeforeAwake) {
  GameObject* root = Build(kPanel);
  auto* probe = root->GetComponent<PrefabProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(root->layer(), 5);
  auto* rect = dynamic_cast<RectTransform*>(&root->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta, Vector2(10, 20));
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, 3);
  EXPECT_DOUBLE_EQ(probe->coins, 2.5);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->offset, Vector3(1, 2, 3));
  EXPECT_NEAR(probe->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(probe->numbers, (std::vector<int>{4, 5}));
  ASSERT_EQ(probe->steps.size(), 1u);
  EXPECT_EQ(probe->steps[0].kind, 2);
  EXPECT_EQ(probe->target->name(), "Button");
  EXPECT_EQ(probe->sibling->label, "bg");
  ASSERT_EQ(probe->items.size(), 2u);
  EXPECT_EQ(probe->items[0].get(), root);
  EXPECT_TRUE(probe->targetBoundAtAwake);
  // The inactive child's component has not awoken.
  EXPECT_EQ(probe->sibling->awakeCount, 0);
  EXPECT_NEAR(root->transform().Find("BG")->localEulerAngles().y, 90, 1e-3);
}

TEST_F(PrefabTest, CopyRepointsReferencesInsideTheCopiedTree) {
  GameObject* original = Build(kPanel);
  GameObject* copy = Instantiate(*original);
  auto* p = copy->GetComponent<PrefabProbe>();
  EXPECT_NE(copy, original);
  EXPECT_EQ(p->target.get(), &copy->transform().Find("BG/Button")->gameObject());
  EXPECT_EQ(p->sibling.get(), copy->transform().Find("BG")->gameObject().GetComponent<PrefabProbe>());
  EXPECT_EQ(p->items[0].get(), copy);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->awakeCount, 1);  // run-time state is not copied, only template fields
  EXPECT_FALSE(copy->transform().Find("BG")->gameObject().activeSelf());
  EXPECT_NE(dynamic_cast<RectTransform*>(&copy->transform()), nullptr);
}

TEST_F(PrefabTest, MalformedPrefabsNameTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"components":[{"type":"NoSuchThing"}]})", "unknown component type \"NoSuchThing\""},
      {R"({"components":[{"type":"PrefabProbe","count":"three"}]})",
       "/components/0/count: expected a number"},
      {R"({"components":[{"type":"PrefabProbe","target":"Nowhere"}]})", "no object at path \"Nowhere\""},
      {R"({"components":[{"type":"PrefabProbe","bogus":1}]})", "unknown field \"bogus\""},
      {R"({"children":[{"name":"x","layer":"NoLayer"}]})", "/children/0: unknown layer"},
      {R"({"transform":{"position":[1,2]}})", "expected an array of 3 numbers"},
  };
  for (const auto& c : cases) {
    std::string error = ErrorOf(c.json);
    EXPECT_NE(error.find("Prefabs/UI/Test"), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
  // Nothing half-built is left in the scene.
  EXPECT_TRUE(engine.activeScene().GetRootGameObjects().empty());
}

TEST_F(PrefabTest, FileThatIsNotJsonIsAnAssetErrorNamingIt) {
  auto dir = std::filesystem::temp_directory_path() / "lunchbox_prefab_test";
  std::filesystem::create_directories(dir / "Prefabs");
  std::ofstream(dir / "Prefabs" / "Broken.json") << "{ \"name\": ";
  auto oldRoot = Resources::Root();
  Resources::SetRoot(dir);
  try {
    Resources::LoadPrefab("Prefabs/Broken");
    ADD_FAILURE() << "expected an error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos);
  }
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
  EXPECT_EQ(Resources::LoadPrefab("../etc/passwd"), nullptr);
  Resources::SetRoot(oldRoot);
  Resources::Clear();
  std::filesystem::remove_all(dir);
}

TEST_F(PrefabTest, NestedPrefabAndBuilderPrefab) {
  Resources::RegisterPrefab(
      "Test/Item",
      Prefab::FromJson(Json::parse(R"({"name":"Item","children":[{"name":"Icon"}]})"), "Test/Item"));
  Resources::RegisterPrefab("Test/Built", Prefab::FromBuilder(
                                              [](Transform* parent) {
                                                auto* go = GameObject::Create("Built", parent);
                                                GameObject::Create("Part", &go->transform());
                                                return go;
                                              },
                                              "Test/Built"));
  GameObject* root =
      Build(R"({"name":"List","children":[{"prefab":"Test/Item","name":"Item0"},{"prefab":"Test/Built"}]})");
  EXPECT_NE(root->transform().Find("Item0/Icon"), nullptr);
  EXPECT_NE(root->transform().Find("Built/Part"), nullptr);
  Resources::Clear();
}

}  // namespace
