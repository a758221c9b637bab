#pragma once
// The slot grid of one box: its cells, the horizontal and vertical pairs and 2 by 2 groups
// they form, and the green hint spheres that show where the selected food fits.
#include <map>
#include <memory>
#include <vector>

#include "engine/assets/prefab.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "game/puzzle/play/check_point.h"

class ObjItems;

class CheckPointManager : public engine::Component {
 public:
  using Cells = std::vector<engine::Ref<CheckPoint>>;

  engine::Ref<engine::GameObject> pointParent;  // parent of the cells
  engine::Ref<engine::GameObject> dragPointParent;
  engine::Ref<engine::GameObject> Permanent;
  bool isOnValidate = false;              // authoring: rebuild the cell list
  bool isChangeCheckPointRowCol = false;  // authoring: renumber rows and columns
  int row = 0;
  int col = 0;
  Cells list_allPoint;       // every cell in child order (authoring)
  Cells list_allSmallPoint;  // the active cells in child order: the grid play uses
  std::map<int, std::map<int, engine::Ref<CheckPoint>>> dic_allPoint;  // row, column -> cell
  std::map<int, Cells> dic_midPoint_Hor;
  std::map<int, Cells> dic_midPoint_Ver;
  std::map<int, Cells> dic_bigPoint;
  std::shared_ptr<const engine::Prefab> greenTipsItem;  // the hint sphere model
  bool isActiveDrawLine_Small = false;
  bool isActiveDrawLine_Mid_Hor = false;
  bool isActiveDrawLine_Mid_Ver = false;
  bool isActiveDrawLine_Big = false;

  ENGINE_FIELDS(CheckPointManager, pointParent, dragPointParent, Permanent, isOnValidate,
                isChangeCheckPointRowCol, row, col, list_allPoint, list_allSmallPoint, isActiveDrawLine_Small,
                isActiveDrawLine_Mid_Hor, isActiveDrawLine_Mid_Ver, isActiveDrawLine_Big)

  static constexpr const char* kGreenTipsPath = "Prefabs/Model/Other/greenTipsSphere";

  void Start() override;

  // Authoring, when the box model is made or edited: the cell lists from the children of
  // pointParent, each cell reset; with renumber, child k gets row k mod `row`, column k div `row`.
  void AuthorGrid(bool renumber);
  // The editor's validation step: rebuilds the cell lists when isOnValidate is set,
  // renumbering rows and columns when isChangeCheckPointRowCol is set.
  void OnValidate();

  // Builds the grid when the current level is in click mode; nothing in drag mode.
  void InitPointData();
  // The greedy grouping into pairs and 2 by 2 groups.
  void GetPoint();
  // The anchor (world position) of a cell, pair or group.
  engine::Vector3 GetPoint(const Cells& cells) const;

  // Hints for a food (hides them all in drag mode).
  void SetPointActive(ObjItems* item);
  void ActivePutInTipsPoint(ObjItems* item);
  // Shows a hint sphere of a kind in a pool slot over `targetPos`; a tap on it reaches `target`
  // (the cell, or the first cell of the pair or group it marks).
  void ActiveGreenPoint(int greentipsType, int targetIndex, const engine::Vector3& targetPos,
                        CheckPoint* target = nullptr);
  // Deactivates every child of the hint parent.
  static void HideAllGreenTips();

  // Every cell back to height 0 and empty; pairs and groups stay.
  void InitAllCheckPoint();
  void HidePointParent();
  void ActivePointParent();

  void SetSmallPointActive();
  void SetMidHorPointActive();
  void SetMidVerPointActive();
  void SetBigPointActive();

 private:
  bool EntryShows(const Cells& cells, ::putInType shape, int foodHeight) const;
  void ShowEntries(const std::map<int, Cells>& entries, ::putInType shape, int kind, int foodHeight);
};
