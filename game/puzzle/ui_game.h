#pragma once
// The level controller of the play scene. This holds what reading a level needs: the anchors
// under which the level's objects are made, Read (the level text to objects) and CleanLevel.
// The rest of the controller (layout, win check, restart, undo, sequences) builds on these.
#include <string>
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class UIGuidePanel;
class UIGuidePanel2;
class UIGuidePanel3;

class UIGame : public engine::Component {
 public:
  engine::Ref<engine::Transform> gameArea;    // foods, dishes and targets are made here
  engine::Ref<engine::Transform> boxPoint;    // the box stack's anchor
  engine::Ref<engine::Transform> foodslider;  // click mode: dishes and loose foods
  engine::Ref<engine::Transform> foodTray;    // drag mode: dishes and loose foods
  engine::Ref<engine::Transform> greenTips;   // parent of the hint spheres

  // The tutorial overlays while they exist (each registers itself).
  engine::Ref<UIGuidePanel> uiGuidePanel;
  engine::Ref<UIGuidePanel2> uiGuidePanel2;
  engine::Ref<UIGuidePanel3> uiGuidePanel3;

  ENGINE_FIELDS(UIGame, gameArea, boxPoint, foodslider, foodTray, greenTips)

  // The scene's level controller while one exists.
  static UIGame* Current();

  void Awake() override;
  void OnDestroy() override;
  bool WantsFrameUpdates() const override { return false; }

  // Reads the current level's text and makes its objects (only the boxes while the game is
  // not being played). `level` only decides the entry analytics.
  void Read(double level);
  // Destroys the level's objects and empties the level lists.
  void CleanLevel();

  // The resource path of a level's text: "Data/Level" + its real number (1000 for level 1
  // while interstitials are switched off).
  static std::string LevelTextPath(double level);

 private:
  inline static engine::Ref<UIGame> current_;
};
