// The editor scene stands on the play scene's stage: its camera, table, level anchors, camera
// poses and put-in panel settings are the play scene's own. When the play scene's stage changes,
// run tools/editor_scene/make_editor_scene.py, which writes the editor scene from it.
#include <gtest/gtest.h>

#include "engine/assets/asset_json.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"

namespace {

using engine::Json;

const char* const kRegenerate = "regenerate the editor scene: tools/editor_scene/make_editor_scene.py";

// Returns the document by value, so a caller can keep references into it without holding the
// prefab.
Json SceneDocument(const char* path) {
  auto scene = engine::Resources::LoadPrefab(path);
  if (!scene) throw std::runtime_error(std::string("no scene ") + path);
  return scene->document();
}

// Searches depth first and returns the first match, the node itself included, so of two objects
// with one name the earlier in the document wins. The pointer leads into the given tree.
const Json* FindNode(const Json& node, const std::string& name) {
  if (node.value("name", std::string()) == name) return &node;
  if (auto children = node.find("children"); children != node.end())
    for (const Json& child : *children)
      if (const Json* found = FindNode(child, name)) return found;
  return nullptr;
}

// Throws with the object's name instead of returning null. The reference is into the scene passed
// in, which must outlive it.
const Json& Node(const Json& scene, const std::string& name) {
  const Json* node = FindNode(scene, name);
  if (!node) throw std::runtime_error("no object " + name);
  return *node;
}

// Looks at the node's own components, not at those of its children.
const Json& Component(const Json& node, const std::string& type) {
  for (const Json& c : node.at("components"))
    if (c.value("type", std::string()) == type) return c;
  throw std::runtime_error("no component " + type);
}

// A node without a transform gives an empty object, so two such nodes compare equal.
Json Transform(const Json& node) {
  return node.value("transform", Json::object());
}

TEST(EditorSceneTest, StandsOnThePlayScenesStage) {
  const Json play = SceneDocument("Scenes/Main");
  const Json editor = SceneDocument("Scenes/Editor");
  const Json& game = Component(Node(play, "UIGame"), "UIGame");
  const Json& editorComponent = Component(Node(editor, "GameEditor2"), "GameEditor2");

  // The play camera is found by the name that UIGame holds in GameCamera. Whole nodes are
  // compared, with their names and children.
  EXPECT_EQ(Node(editor, "Main Camera"), Node(play, game.at("GameCamera").get<std::string>())) << kRegenerate;
  EXPECT_EQ(Node(editor, "Table"), Node(play, "Table")) << kRegenerate;
  for (const char* anchor : {"gameArea", "boxPoint", "foodslider", "foodTray", "greenTips"}) {
    SCOPED_TRACE(anchor);
    // Just the transforms are compared, so what hangs under an anchor may differ between the
    // scenes. Each anchor is looked up below its own scene's root component, not in the whole
    // scene.
    EXPECT_EQ(Transform(Node(Node(editor, "GameEditor2"), anchor)),
              Transform(Node(Node(play, "UIGame"), anchor)))
        << kRegenerate;
  }
  for (const char* pose :
       {"gamecamera_init_pos", "gamecamera_init_euler", "gamecamera_target_pos", "gamecamera_target_euler"}) {
    SCOPED_TRACE(pose);
    EXPECT_EQ(editorComponent.at(pose), game.at(pose)) << kRegenerate;
  }
  EXPECT_EQ(Node(editor, "PutInModeDragPanel").at("components"),
            Node(play, "PutInModeDragPanel").at("components"))
      << kRegenerate;
}

// A designer's tool: the editor scene starts no SDK and watches no network.
TEST(EditorSceneTest, HoldsNoSdkStartUpAndNoNetworkWatch) {
  const Json editor = SceneDocument("Scenes/Editor");
  // Searching the dumped text finds a component at any depth; the quotes make the name match as a
  // whole string.
  for (const char* type : {"QuarnelSDKInit", "NetWorkManager"})
    EXPECT_EQ(editor.dump().find(std::string("\"") + type + "\""), std::string::npos) << type;
}

}  // namespace
