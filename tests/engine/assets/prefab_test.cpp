// Prefabs: building trees with fields and references, copying with re-pointed references,
// and clear errors for malformed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/component_registry.h"
#include "engine/assets/prefab.h"
#include "engine/core/engine.h"
#include "engine/platform/temp_folder.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

// A plain struct rather than a component. It stands as a list element in the probe, so that nested
// objects and their error paths, such as steps/0/kind, are covered.
struct PrefabStep {
  int kind = 0;
  float seconds = 0;
  ENGINE_FIELDS(PrefabStep, kind, seconds)
};

// Carries the kinds of field these tests read from JSON: scalars, text, vector, colour, lists, a
// list of structs, and references to objects and to components, single and in a list.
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
  // This and targetBoundAtAwake are left out of ENGINE_FIELDS, so they show only what happened at
  // run time.
  int awakeCount = 0;
  bool targetBoundAtAwake = false;
  void Awake() override {
    ++awakeCount;
    // Captures whether the reference was already bound when Awake ran; a check made after
    // Instantiate could not tell the order.
    targetBoundAtAwake = static_cast<bool>(target);
  }
  ENGINE_FIELDS(PrefabProbe, flag, count, coins, label, offset, tint, numbers, steps, target, sibling, items)
};
// The "type" strings in the JSON below find the class by this registration.
ENGINE_REGISTER_COMPONENT(PrefabProbe);

namespace {

// The references are paths in the tree: "." is the root itself and "BG/Button" a grandchild. The
// objects they name come later in the text than the component, so they can be bound only once the
// tree exists.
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
  // Returns the message of the AssetError, or "" when the build succeeds. Another type of
  // exception is not caught and fails the test.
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
  // The "rect" entry gives the object a RectTransform in place of a plain Transform, hence the
  // cast.
  auto* rect = dynamic_cast<RectTransform*>(&root->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta, Vector2(10, 20));
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, 3);
  EXPECT_DOUBLE_EQ(probe->coins, 2.5);
  EXPECT_EQ(probe->label, "hi");
  EXPECT_EQ(probe->offset, Vector3(1, 2, 3));
  // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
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
  // The copy must point to its own Button; comparing with the copy's tree rather than by name
  // tells it from the original's, which is also called Button.
  EXPECT_EQ(p->target.get(), &copy->transform().Find("BG/Button")->gameObject());
  EXPECT_EQ(p->sibling.get(), copy->transform().Find("BG")->gameObject().GetComponent<PrefabProbe>());
  EXPECT_EQ(p->items[0].get(), copy);
  EXPECT_EQ(p->label, "hi");
  EXPECT_EQ(p->awakeCount, 1);  // run-time state is not copied, only template fields
  EXPECT_FALSE(copy->transform().Find("BG")->gameObject().activeSelf());
  EXPECT_NE(dynamic_cast<RectTransform*>(&copy->transform()), nullptr);
}

// Each message must hold both the name passed to FromJson and the cause, for most cases with the
// JSON path of the faulty value.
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
  const TempFolder temp;
  const std::filesystem::path dir = temp.path();
  std::filesystem::create_directories(dir / "Prefabs");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load. It breaks off after the colon, where a value is due.
  std::ofstream(dir / "Prefabs" / "Broken.json") << "{ \"name\": ";
  // The resource root is shared by the whole process, so it is put back at the end for the tests
  // that follow.
  auto oldRoot = Resources::Root();
  Resources::SetRoot(dir);
  try {
    Resources::LoadPrefab("Prefabs/Broken");
    ADD_FAILURE() << "expected an error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Broken.json"), std::string::npos);
  }
  // A prefab that does not exist gives null, not an error, and so does a path that climbs out of
  // the root.
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
  EXPECT_EQ(Resources::LoadPrefab("../etc/passwd"), nullptr);
  Resources::SetRoot(oldRoot);
  Resources::Clear();
}

TEST_F(PrefabTest, NestedPrefabAndBuilderPrefab) {
  Resources::RegisterPrefab(
      "Test/Item",
      Prefab::FromJson(Json::parse(R"({"name":"Item","children":[{"name":"Icon"}]})"), "Test/Item"));
  // The builder creates its object under the parent it is handed and returns the root of what it
  // built.
  Resources::RegisterPrefab("Test/Built", Prefab::FromBuilder(
                                              [](Transform* parent) {
                                                auto* go = GameObject::Create("Built", parent);
                                                GameObject::Create("Part", &go->transform());
                                                return go;
                                              },
                                              "Test/Built"));
  // A "name" beside "prefab" renames the instance, so Item is found as Item0; without one, Built
  // keeps the name its builder gave it.
  GameObject* root =
      Build(R"({"name":"List","children":[{"prefab":"Test/Item","name":"Item0"},{"prefab":"Test/Built"}]})");
  EXPECT_NE(root->transform().Find("Item0/Icon"), nullptr);
  EXPECT_NE(root->transform().Find("Built/Part"), nullptr);
  // Registered prefabs live in the static Resources and would otherwise stay visible to later
  // tests.
  Resources::Clear();
}

// Prefab files in a folder of their own, as the game would find them.
class PrefabFileTest : public ::testing::Test {
 protected:
  Engine engine;
  TempFolder folder;  // each test process its own: tests run side by side
  // Members are initialised in the order declared, so folder must stand above dir. oldRoot is
  // likewise read before SetUp changes the root.
  std::filesystem::path dir = folder.path();
  std::filesystem::path oldRoot = Resources::Root();
  void SetUp() override {
    std::filesystem::create_directories(dir / "Prefabs");
    Resources::SetRoot(dir);
  }
  // Runs before the members are destroyed, so the root no longer points into the folder when that
  // goes away.
  void TearDown() override {
    Resources::SetRoot(oldRoot);
    Resources::Clear();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "Prefabs" / (name + ".json")) << text;
  }
  // The AssetError that loading and building the prefab raises, or "" when none.
  std::string ErrorOf(const std::string& name) {
    try {
      auto prefab = Resources::LoadPrefab("Prefabs/" + name);
      // A distinct text, so that a missing file is not mistaken for the "" of success.
      if (!prefab) return "no prefab";
      prefab->Instantiate();
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
};

// A cycle must end in an AssetError instead of endless nesting, whether a prefab names itself or
// comes back to itself through another.
TEST_F(PrefabFileTest, PrefabsThatNestThemselvesAreRefusedNamingTheChain) {
  // The nested prefab is the second child, after x, so the error must point to /children/1.
  Write("Self", R"({"name":"Self","children":[{"name":"x"},{"prefab":"Prefabs/Self"}]})");
  Write("A", R"({"name":"A","children":[{"prefab":"Prefabs/B"}]})");
  // Starting from A, the build enters B, then B's child y, whose first child names A again:
  // /children/0/children/0 in B.
  Write("B", R"({"name":"B","children":[{"name":"y","children":[{"prefab":"Prefabs/A"}]}]})");
  std::string self = ErrorOf("Self");
  EXPECT_NE(self.find("Self.json at /children/1/prefab"), std::string::npos) << self;
  EXPECT_NE(self.find("nest"), std::string::npos) << self;
  std::string mutual = ErrorOf("A");
  // The loop closes in B, where it names A again.
  EXPECT_NE(mutual.find("B.json at /children/0/children/0/prefab"), std::string::npos) << mutual;
  EXPECT_NE(mutual.find("A.json -> "), std::string::npos) << mutual;
  EXPECT_NE(mutual.find("B.json -> "), std::string::npos) << mutual;
  EXPECT_TRUE(engine.activeScene().GetRootGameObjects().empty());
  // A prefab used twice side by side is no loop.
  Write("Twice", R"({"children":[{"prefab":"Prefabs/Leaf"},{"prefab":"Prefabs/Leaf"}]})");
  // Written after Twice, which names it, but before ErrorOf reads either file.
  Write("Leaf", R"({"name":"Leaf"})");
  EXPECT_EQ(ErrorOf("Twice"), "");
}

TEST_F(PrefabFileTest, ChildrenNestedTooDeepAreRefused) {
  std::string deep;
  // Opens 100,000 objects, each the only child of the one before; the second loop closes them
  // around the innermost {}.
  for (int i = 0; i < 100000; ++i) deep += R"({"children":[)";
  deep += "{}";
  for (int i = 0; i < 100000; ++i) deep += "]}";
  Write("Deep", deep);
  std::string error = ErrorOf("Deep");
  EXPECT_NE(error.find("Deep.json at /children/0/children/0/"), std::string::npos) << error.substr(0, 300);
  EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error.substr(0, 300);
  // Written out in full, the path would take 11 characters for each "/children/0", over a million
  // in all.
  EXPECT_LT(error.size(), 400u);  // the path keeps its ends, not 100,000 steps

  // Within the text's limit but still far too deep for an object tree (a document built in code).
  Json tree = Json::object();
  // Builds from the inside out: each turn makes the tree so far the only child of a new object,
  // 1000 levels in the end. No text is parsed, so the limit met here is the one on objects.
  for (int i = 0; i < 1000; ++i) tree = Json{{"children", Json::array({std::move(tree)})}};
  try {
    Prefab::FromJson(std::move(tree), "Built/Deep")->Instantiate();
    ADD_FAILURE() << "expected an error";
  } catch (const AssetError& e) {
    EXPECT_NE(std::string(e.what()).find("Built/Deep at /children/0/"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("objects nested deeper than"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(engine.activeScene().GetRootGameObjects().empty());
}

// A value that does not fit its field must be refused with its place, not wrapped or turned into
// infinity.
TEST_F(PrefabFileTest, BadNumbersAndNamesAreAssetErrorsWithFileAndPath) {
  struct Case {
    const char* json;
    const char* where;  // after "Bad.json at "
    const char* what;
  };
  // The limits differ by field. 1e400 is too large even for a double, while 1e300 fits a double
  // but not the float of a vector. 3000000000 exceeds the int maximum of 2147483647. The layer
  // 4294967301 is 2^32 + 5: cut to 32 bits it would become 5, the valid UI layer, so it must be
  // checked before any narrowing.
  const Case cases[] = {
      {R"({"components":[{"type":"PrefabProbe","coins":1e400}]})", "/components/0/coins", "overflow"},
      {R"({"children":[{"transform":{"position":[0,-1e400,0]}}]})", "/children/0/transform/position/1",
       "overflow"},
      {R"({"components":[{"type":"PrefabProbe","count":1e20}]})", "/components/0/count", "out of range"},
      {R"({"components":[{"type":"PrefabProbe","count":3000000000}]})", "/components/0/count",
       "out of range"},
      {R"({"components":[{"type":"PrefabProbe","offset":[1e300,0,0]}]})", "/components/0/offset/0",
       "out of range"},
      {R"({"components":[{"type":"PrefabProbe","tint":[1,1,1e39]}]})", "/components/0/tint/2",
       "out of range"},
      {R"({"components":[{"type":"PrefabProbe","tint":"#-1FFFF"}]})", "/components/0/tint", "hex"},
      {R"({"components":[{"type":"PrefabProbe","steps":[{"kind":-3000000000}]}]})",
       "/components/0/steps/0/kind", "out of range"},
      {R"({"children":[{"name":"ok"},{"name":5}]})", "/children/1", "\"name\" must be a string"},
      {R"({"name":["x"]})", "", "\"name\" must be a string"},
      {R"({"children":[{"tag":{"a":1}}]})", "/children/0", "\"tag\" must be a string"},
      {R"({"children":[{"layer":4294967301}]})", "/children/0", "unknown layer"},
      {R"({"children":[{"name":"x"},])", "/children/1", "parse error"},
  };
  for (const auto& c : cases) {
    Write("Bad", c.json);
    // Every round rewrites the same file, so nothing loaded from an earlier Bad may answer for
    // this one.
    Resources::Clear();
    std::string error = ErrorOf("Bad");
    // An empty where stands for a fault in the root object, and then only the file name is
    // required.
    std::string where = std::string("Bad.json") + (*c.where ? std::string(" at ") + c.where : "");
    EXPECT_NE(error.find(where), std::string::npos) << c.json << " -> " << error;
    EXPECT_NE(error.find(c.what), std::string::npos) << c.json << " -> " << error;
  }
  EXPECT_TRUE(engine.activeScene().GetRootGameObjects().empty());
  // In range is fine, fractions for an integer are cut as before.
  Write(
      "Good",
      R"({"components":[{"type":"PrefabProbe","count":2147483647,"coins":1e300,"numbers":[-2147483648, 2.9]}]})");
  // The largest and smallest int are still accepted, 1e300 is fine for the double coins, and 2.9
  // in a list of int becomes 2.
  auto* probe = Resources::LoadPrefab("Prefabs/Good")->Instantiate()->GetComponent<PrefabProbe>();
  EXPECT_EQ(probe->count, 2147483647);
  EXPECT_EQ(probe->numbers, (std::vector<int>{-2147483648, 2}));
}

}  // namespace
