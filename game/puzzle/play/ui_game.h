#pragma once
// The level controller of the play scene: reads a level text into level objects, lays out
// the box stack, the dishes, the foods and the drag-mode targets, keeps the camera, runs the
// opening and completion sequences, decides after every placement whether the level is
// complete, and carries out restart, undo and return home.
//
// Its code is split by concern: ui_game.cpp (lifetime, start, return, camera), ui_game_read.cpp
// (level text and cleaning), ui_game_layout.cpp (box stack and layout), ui_game_rules.cpp
// (win check, restart, undo), ui_game_sequences.cpp (opening, completion, next level).
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/sequence/sequence.h"
#include "game/core/ui_base.h"
#include "game/puzzle/levels/items_data.h"
#include "game/puzzle/play/level_host.h"

namespace engine {
class ParticleSystem;
}
class PutInModeDragPanel;
class DeletePanel;
class ObjItems;
class UIGuidePanel;
class UIGuidePanel2;
class UIGuidePanel3;

class UIGame : public UIBase, public LevelHost {
 public:
  engine::Ref<engine::Transform> gameArea;        // foods, dishes and targets are made here
  engine::Ref<engine::Transform> boxPoint;        // the box stack's anchor
  engine::Ref<engine::Transform> foodslider;      // click mode: dishes and loose foods
  engine::Ref<engine::Transform> foodTray;        // drag mode: dishes and loose foods
  engine::Ref<engine::Transform> greenTips;       // parent of the hint spheres
  engine::Ref<PutInModeDragPanel> putInModeDrag;  // active only while the player may place foods
  engine::Ref<DeletePanel> deletePanel;           // the level editor's delete overlay; kept hidden
  engine::Ref<engine::ParticleSystem> gamePS;     // the completion particles
  engine::Ref<engine::Transform> boxTopPoint;     // where a sliding lid rests
  engine::Ref<engine::Transform> GameCamera;
  engine::Vector3 gamecamera_init_pos{-7.6f, 19.25f, -1.15f};
  engine::Vector3 gamecamera_init_euler{60, 0, 0};
  engine::Vector3 gamecamera_target_pos{-7.6f, 13.99f, 2.64f};
  engine::Vector3 gamecamera_target_euler{60, 0, 0};
  engine::Ref<ObjItems> curTopBox;  // the box whose lid opens and closes
  // Set by the tutorial overlays while they are up.
  engine::Ref<UIGuidePanel> uiGuidePanel;
  engine::Ref<UIGuidePanel2> uiGuidePanel2;
  engine::Ref<UIGuidePanel3> uiGuidePanel3;

  ENGINE_FIELDS_WITH_BASE(UIGame, UIBase, gameArea, boxPoint, foodslider, foodTray, greenTips, putInModeDrag,
                          deletePanel, gamePS, boxTopPoint, GameCamera, gamecamera_init_pos,
                          gamecamera_init_euler, gamecamera_target_pos, gamecamera_target_euler)

  // The scene's level controller while one exists: the one the game manager names, else the
  // one awoken last.
  static UIGame* Current();
  // The game manager names its scene's controller here while it lives.
  inline static engine::Ref<UIGame> named;

  void OnAwake() override;
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;
  void OnDestroy() override;

  // --- The level's road -------------------------------------------------------------------
  // Starts the current level: boxes, the in-level bar, the opening sequence.
  void StartLevel();
  // Reads the current level and lays out its boxes (behind the home screen, or for a start).
  void InitAcitveBox();
  // The box stack: the top box, saved colours and stickers.
  void ActiveBox();
  // The camera to its start pose; CameraMove then glides it to its play pose in 1 second.
  void CameraInit();
  void CameraMove();
  // The camera straight to a pose, any glide of it stopped.
  void ShowCameraPose(const engine::Vector3& position, const engine::Vector3& euler);
  // Lays out dishes, foods, targets and fixed foods once the lid is open.
  void ActiveAll();
  // Shows only the unfilled drag-mode targets of the current step.
  void ActiveDragModeTips();
  // Drag mode: the step index to the level's first step with targets, and its targets shown.
  void StartAtFirstStep();
  // The win check after every placement.
  void CheckGameOver() override;
  // The player's requests from the in-level bar.
  void RestartLevel();
  void Reback();
  void ReturnHome();
  // Leaves the running level for the home screen whatever stage it is in (the focus check
  // offline): it ends as ReturnHome ends it, and a level already won keeps its win (the pass
  // is recorded once and the road goes on from the next level). Nothing at the home screen.
  void LeaveLevel();
  // Stops the opening and completion sequences, destroys the level's objects (also those left
  // under gameArea), empties the level lists, resets the put-in controller's locks and
  // selection, and ends the level's token, so that a continuation still waiting for the old
  // level does nothing.
  void CleanLevel();
  // The put-in panel on or off.
  void OpenUIBtnAndPanel();
  void CloseUIBtnAndPanel();

  // --- Level text ------------------------------------------------------------------------
  // Reads the current level's text and makes its objects (only the boxes while the game is
  // not being played). `level` only decides the entry analytics.
  void Read(double level);
  // Makes the objects of a level's records (the level mode is the first record's) and files them
  // in the level lists: boxes under the box stack's anchor, the rest under the level area, every
  // one hidden until the layout; only the boxes while the game is not being played. Returns the
  // object made for each record, nullptr where none was made.
  std::vector<ObjItems*> MakeLevelObjects(const std::vector<ItemsData>& records);
  // A level's real number in the level order (its text's number), 0 for a level without a row.
  static double RealLevelOf(double level);
  // The resource path of a level's text: "Data/Level" + its real number (1000 for level 1
  // while interstitials are switched off).
  static std::string LevelTextPath(double level);

  // --- Sequences -------------------------------------------------------------------------
  // After 1 second, StartPlayGameOver.
  void PlayGameOver();
  // (Re)starts the completion sequence.
  void StartPlayGameOver();
  // Records the pass, moves to the next level, returns home and opens the due pop-ups. Acts
  // only while the game state is GameOver, so that one completion moves on exactly once.
  void NextLevel();
  // When the current level is the frontier (and not the last level): the first-pass analytics,
  // the frontier one level on, and a save.
  void RecordFrontierPass();
  static constexpr const char* kOpeningSequence = "PlayStart";
  static constexpr const char* kCompletionSequence = "PlayGameOverAni";
  static constexpr const char* kCompletionDelay = "PlayGameOver";  // the delayed start

  // --- LevelHost -------------------------------------------------------------------------
  engine::Transform* SliderAnchor() override { return foodslider.get(); }
  engine::Transform* BoxAnchor() override { return boxPoint.get(); }
  engine::Transform* HintParent() override { return greenTips.get(); }
  engine::Transform* LevelArea() override { return gameArea.get(); }
  bool IsEditing() const override { return false; }
  void ShowRecycleButton(bool shown) override;

 private:
  engine::Sequence PlayStart();
  engine::Sequence PlayGameOverAni();
  void SelectFirstDish();
  void OpenDueTutorials();
  void RefreshSelectedDishHint();
  void OpenDuePopUps();
  // After a won level: the pass record, and the current level one on (at most the last).
  void MoveOnFromWonLevel();
  // The tutorial overlays go with the level they taught.
  void CloseTutorialOverlays();
  void ResetPutIn();

  inline static engine::Ref<UIGame> current_;
};
