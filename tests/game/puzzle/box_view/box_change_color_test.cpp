// Decoration on the box model: saved colours become material lists, saved stickers become
// copies of the lid's template, and the decoration panel moves and scales the sticker being
// placed only when there is one.
#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/material.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/box_view/box_change_color_drag_panel.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// Builds one box from the model kit with empty player data. Tests write saved colours or stickers
// into that data and then call SetColor or SetSprite, which read them back through the box's
// index.
class DecorationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::DataFolder::Set(dir.path());
    RegisterModelKit();
    DataMgr::playerData = PlayerData{};
    GameObject* box = engine::Resources::LoadPrefab("Prefabs/Model/Box/LB2_BodyOutside_1")->Instantiate();
    item = box->GetComponent<ObjItems>();
    // The tests store their colours and stickers under this same number, 1.
    item->data.index = 1;
    decoration = box->GetComponent<BoxChangeColor>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_TRUE(decoration);
  }
  void TearDown() override {
    // Player data is shared by the whole process, so what one test saved must not reach the next.
    DataMgr::playerData = PlayerData{};
    engine::DataFolder::Reset();
  }
  static std::vector<std::string> Names(const engine::MeshRenderer& renderer) {
    std::vector<std::string> names;
    // An empty slot becomes "" instead of being skipped, which keeps the names aligned with the
    // slots.
    for (auto& material : renderer.materials) names.push_back(material ? material->name : "");
    return names;
  }
  // Counts the copies alone: the template is a child of the same parent and is left out.
  int Stickers() const {
    int n = 0;
    for (auto* child : decoration->spriteParent->children())
      if (child != &decoration->spriteItem->transform()) ++n;
    return n;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(1.0f / 60);
  }

  TempFolder dir;
  // Declared after dir and so destroyed before it: the engine is gone by the time the folder is.
  engine::Engine engine;
  ObjItems* item = nullptr;
  BoxChangeColor* decoration = nullptr;
};

TEST_F(DecorationTest, MinusOneKeepsTheModelsOwnMaterials) {
  // The names are copied before SetColor runs, as a later reading could not show what the model
  // started with.
  const auto body = Names(*decoration->bodyMeshRenderer), lid = Names(*decoration->TopMeshRenderer);
  DataMgr::playerData.dic_boxColor[1] = {{-1, -1}};
  decoration->SetColor(item->data);
  EXPECT_EQ(Names(*decoration->bodyMeshRenderer), body);
  EXPECT_EQ(Names(*decoration->TopMeshRenderer), lid);
}

TEST_F(DecorationTest, ColourIdsBecomeTheirMaterialListsSlotBySlot) {
  DataMgr::playerData.dic_boxColor[1] = {{10, 23}};
  decoration->SetColor(item->data);
  // Lid and body end up with the same two materials in opposite slots, so a comparison that
  // ignored order would miss a mix-up.
  EXPECT_EQ(Names(*decoration->TopMeshRenderer), (std::vector<std::string>{"LB1", "LB8_1"}));
  EXPECT_EQ(Names(*decoration->bodyMeshRenderer), (std::vector<std::string>{"LB8_1", "LB1"}));
}

TEST_F(DecorationTest, SavedStickersAreRebuiltExactlyOnEveryStart) {
  BoxSpriteData placed;
  placed.spriteIndex = 3;
  placed.Pos = {0.5f, -0.25f, 0};
  placed.SclaePos = {0.4f, 0.4f, 0.4f};
  BoxSpriteData untouched;  // -1: the template's pose whatever its numbers say
  // Far from any pose used here, so applying it by mistake would show in the position check below.
  untouched.Pos = {9, 9, 9};
  DataMgr::playerData.dic_boxSprite[1] = {placed, untouched, placed};
  // Each start must replace the copies of the one before. If they piled up, three starts with
  // three stickers would leave nine.
  for (int start = 0; start < 3; ++start) decoration->SetSprite(item->data, true);
  EXPECT_EQ(Stickers(), 3);
  // Child 0 is the template, so the first saved sticker is child 1.
  engine::Transform* first = decoration->spriteParent->GetChild(1);
  EXPECT_EQ(first->localPosition(), Vector3(0.5f, -0.25f, 0));
  EXPECT_TRUE(first->gameObject().activeSelf());
  EXPECT_TRUE(first->gameObject().GetComponent<engine::SpriteRenderer>()->sprite);
  engine::Transform* second = decoration->spriteParent->GetChild(2);
  EXPECT_EQ(second->localPosition(), decoration->spriteItem->transform().localPosition());
  EXPECT_EQ(second->localScale(), decoration->spriteItem->transform().localScale());
}

TEST_F(DecorationTest, ANewStickerBecomesTheOneBeingPlacedNotYetMoved) {
  BoxSpriteData sticker;
  sticker.spriteIndex = 2;
  sticker.Pos = {0.1f, 0.1f, 0};
  sticker.SclaePos = {0.4f, 0.4f, 0.4f};
  DataMgr::playerData.dic_boxSprite[1] = {sticker};
  decoration->isMoveCurSelectSpriteItem = true;
  // With false, the saved sticker also becomes the one being placed. The rebuilding on start
  // passes true.
  decoration->SetSprite(item->data, false);
  ASSERT_TRUE(decoration->curSelectSpriteItem);
  EXPECT_EQ(decoration->curSelectSpriteItem->transform().localPosition(), Vector3(0.1f, 0.1f, 0));
  EXPECT_EQ(Stickers(), 1);
}

// Adds what the drag panel works with: a game whose top box is the decorated one, and a panel 1200
// units high on a screen of 1920.
class DecorationPanelTest : public DecorationTest {
 protected:
  void SetUp() override {
    // Must come first, because it creates the item that becomes the top box.
    DecorationTest::SetUp();
    game = GameObject::Create("UIGame")->AddComponent<UIGame>();
    game->curTopBox = item;
    GameObject* screen = engine::CreateUIObject("UISelectColor");
    auto* screenRect = dynamic_cast<engine::RectTransform*>(&screen->transform());
    screenRect->sizeDelta = {1080, 1920};
    GameObject* panelObject = engine::CreateUIObject("dragPanel", &screen->transform());
    dynamic_cast<engine::RectTransform*>(&panelObject->transform())->sizeDelta = {1080, 1200};
    panel = panelObject->AddComponent<BoxChangeColorDragPanel>();
    Frames(1);
    panel->rect_uiSelectColor = screenRect;
  }
  void PlaceSticker(Vector3 at, float scale) {
    BoxSpriteData sticker;
    sticker.spriteIndex = 1;
    sticker.Pos = {at.x, at.y, at.z};
    sticker.SclaePos = {scale, scale, scale};
    // Replaces the saved list, so the sticker being placed is the single one on the box.
    DataMgr::playerData.dic_boxSprite[1] = {sticker};
    decoration->SetSprite(item->data, false);
  }
  // A frame runs after each step, so the panel sees press, move and release one by one. Without
  // the frame after the press, it would have no starting point to measure the movement from.
  void Drag(Vector2 from, Vector2 to) {
    engine::Input::SimulatePointerDown(from);
    Frames(1);
    engine::Input::SimulatePointerMove(to);
    Frames(1);
    engine::Input::SimulatePointerUp(to);
    Frames(1);
  }
  UIGame* game = nullptr;
  BoxChangeColorDragPanel* panel = nullptr;
};

TEST_F(DecorationPanelTest, ADragMovesTheStickerAtTwoHundredPixelsAUnitWithinReach) {
  PlaceSticker({0, 0, 0}, 0.4f);
  // 100 pixels at 200 to the unit move the sticker by 0.5.
  Drag({540, 960}, {640, 960});
  EXPECT_NEAR(decoration->curSelectSpriteItem->transform().localPosition().x, 0.5f, 1e-4);
  EXPECT_TRUE(decoration->isMoveCurSelectSpriteItem);
  // From 1.9 the same drag would lead to 2.4, and the reach ends at 2.
  decoration->curSelectSpriteItem->transform().SetLocalPosition({1.9f, 0, 0});
  Drag({540, 960}, {640, 960});
  EXPECT_FLOAT_EQ(decoration->curSelectSpriteItem->transform().localPosition().x, 2);
}

TEST_F(DecorationPanelTest, WithNothingBeingPlacedADragMarksNothing) {
  // No sticker has been placed yet, so there is nothing for the drag to act on.
  Drag({540, 960}, {640, 960});
  EXPECT_FALSE(decoration->isMoveCurSelectSpriteItem);
  // A top box without decoration: nothing either.
  PlaceSticker({0, 0, 0}, 0.4f);
  decoration->isMoveCurSelectSpriteItem = false;
  // Cuts the link from the top box alone. The component itself lives on, so the test can still
  // read its state through decoration.
  game->curTopBox->boxChangeColor = nullptr;
  Drag({540, 960}, {640, 960});
  EXPECT_FALSE(decoration->isMoveCurSelectSpriteItem);
  EXPECT_EQ(decoration->curSelectSpriteItem->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(DecorationPanelTest, OutsideThePanelTheStickerStays) {
  PlaceSticker({0, 0, 0}, 0.4f);
  Drag({540, 1850}, {640, 1850});  // above the panel's 1200-unit-high area
  EXPECT_EQ(decoration->curSelectSpriteItem->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(decoration->isMoveCurSelectSpriteItem);
}

// The tap that places the first sticker shows the panel and ends in the same frame.
TEST_F(DecorationPanelTest, ATouchThatBeganBeforeThePanelShowedMovesNothing) {
  PlaceSticker({0, 0, 0}, 0.4f);
  // Hidden while the finger goes down, so the panel does not see the touch begin.
  panel->gameObject().SetActive(false);
  engine::Input::SimulatePointerDown({300, 500});
  Frames(1);
  panel->gameObject().SetActive(true);
  // A move of 100 pixels, which would shift the sticker by 0.5 if the panel took up the touch
  // halfway.
  engine::Input::SimulatePointerMove({400, 500});
  Frames(1);
  engine::Input::SimulatePointerUp({400, 500});
  Frames(1);
  EXPECT_EQ(decoration->curSelectSpriteItem->transform().localPosition(), Vector3(0, 0, 0));
  EXPECT_FALSE(decoration->isMoveCurSelectSpriteItem);
  Drag({540, 960}, {640, 960});  // the next touch is followed from its start
  EXPECT_NEAR(decoration->curSelectSpriteItem->transform().localPosition().x, 0.5f, 1e-4);
}

TEST_F(DecorationPanelTest, APinchScalesOnlyBetweenItsLimits) {
  PlaceSticker({0, 0, 0}, 0.48f);
  // The two fingers go down in separate frames, 100 pixels apart, with 0 and 1 as their pointer
  // numbers.
  engine::Input::SimulatePointerDown({500, 960}, 0);
  Frames(1);
  engine::Input::SimulatePointerDown({600, 960}, 1);
  Frames(1);
  // Each step spreads the fingers by 11 pixels, 1 on the left and 10 on the right. Six gains of
  // 0.01 would bring the scale to 0.54, so the limit has to stop it on the way.
  for (int step = 1; step <= 6; ++step) {
    engine::Input::SimulatePointerMove({500.0f - step, 960}, 0);
    engine::Input::SimulatePointerMove({600.0f + 10 * step, 960}, 1);
    Frames(1);
  }
  const float scale = decoration->curSelectSpriteItem->transform().localScale().x;
  // 0.48 -> 0.49 -> 0.49999997 (single precision keeps it below 0.5), then no further.
  EXPECT_LT(scale, 0.5f);
  // Needed beside the upper bound, which a scale that had stayed at 0.48 would pass too.
  EXPECT_NEAR(scale, 0.5f, 1e-4);
  // Input is simulated through static calls, so both touches are ended here and not left pressed.
  engine::Input::SimulatePointerUp(1);
  engine::Input::SimulatePointerUp(0);
  Frames(1);
}

}  // namespace
