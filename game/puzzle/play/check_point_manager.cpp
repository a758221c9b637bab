/*
 * Builds the slot grid of a box and shows where a selected food fits. AuthorGrid gathers the cells
 * from the children of pointParent, and GetPoint later groups them into the numbered maps of pairs
 * and 2 by 2 groups. SetPointActive chooses one shape through the isActiveDrawLine flags, and
 * ActivePutInTipsPoint then places a hint sphere over each entry of that shape with room left. The
 * spheres are pooled in DataMgr::dic_greenTips, which all managers share, so hiding and reuse
 * reach beyond one box.
 */
#include "game/puzzle/play/check_point_manager.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/grid_grouping.h"
#include "game/puzzle/play/hint_target.h"
#include "game/puzzle/play/level_host.h"
#include "game/puzzle/play/obj_items.h"

ENGINE_REGISTER_COMPONENT(CheckPointManager);
ENGINE_REGISTER_COMPONENT(HintTarget);

using engine::Ref;
using engine::Transform;
using engine::Vector3;

void CheckPointManager::Start() {
  // ActiveGreenPoint loads the model too if it is still unset, so hints do not depend on Start
  // having run.
  if (!greenTipsItem) greenTipsItem = engine::Resources::LoadPrefab(kGreenTipsPath);
}

void CheckPointManager::AuthorGrid(bool renumber) {
  list_allPoint.clear();
  list_allSmallPoint.clear();
  if (!pointParent) return;
  Transform& parent = pointParent->transform();
  for (int k = 0; k < parent.childCount(); ++k) {
    Transform* child = parent.GetChild(k);
    auto* cell = child->gameObject().GetComponent<CheckPoint>();
    if (!cell) continue;
    // The row test also guards the division and modulo against zero. Example: with row = 3, child
    // 7 gets row 1 and column 2.
    if (renumber && row > 0) {
      cell->row = k % row;
      cell->col = k / row;
    }
    list_allPoint.push_back(cell);
    // An inactive child stays in list_allPoint but is neither reset nor part of the play grid. It
    // still uses up a value of k, so smallIndex can differ from the cell's index in
    // list_allSmallPoint.
    if (!child->gameObject().activeSelf()) continue;
    cell->Init();
    cell->smallIndex = k;
    cell->locpos = child->localPosition();
    list_allSmallPoint.push_back(cell);
  }
}

void CheckPointManager::OnValidate() {
  if (isOnValidate) AuthorGrid(isChangeCheckPointRowCol);
}

void CheckPointManager::InitPointData() {
  if (DataMgr::modetype == modeType::clickmode) GetPoint();
}

// Copies the live cells into plain GridCell data, groups those, then writes the numbers back and
// turns the index lists into cell lists. Numbers already set are kept and form no new groups,
// while the maps are cleared each time, so a second run without CheckPoint::Init in between leaves
// the pair and group maps empty.
void CheckPointManager::GetPoint() {
  dic_allPoint.clear();
  std::vector<CheckPoint*> cells;
  std::vector<GridCell> grid;
  for (auto& ref : list_allSmallPoint) {
    CheckPoint* cell = ref.get();
    if (!cell) continue;
    cell->curPutInHeight = 0;
    dic_allPoint[cell->row].try_emplace(cell->col, cell);  // the first cell of a place wins
    // cells and grid grow together, so one index means the same cell in both; the results of
    // GroupGridCells rely on this.
    cells.push_back(cell);
    grid.push_back({cell->row, cell->col, cell->list_CanThroughPath, cell->midIndex_hor, cell->midIndex_ver,
                    cell->bigIndex});
  }
  GridGroups groups = GroupGridCells(grid);
  for (size_t i = 0; i < cells.size(); ++i) {
    cells[i]->midIndex_hor = grid[i].hor;
    cells[i]->midIndex_ver = grid[i].ver;
    cells[i]->bigIndex = grid[i].big;
  }
  auto toCells = [&](const std::map<int, std::vector<int>>& from, std::map<int, Cells>& to) {
    to.clear();
    for (auto& [number, members] : from)
      for (int m : members) to[number].push_back(cells[m]);
  };
  toCells(groups.hor, dic_midPoint_Hor);
  toCells(groups.ver, dic_midPoint_Ver);
  toCells(groups.big, dic_bigPoint);
}

Vector3 CheckPointManager::GetPoint(const Cells& cells) const {
  if (cells.empty()) return Vector3(0);
  if (cells.size() == 2) return (cells[0]->transform().position() + cells[1]->transform().position()) * 0.5f;
  // A group is stored as first cell, right, below, diagonal, so entries 0 and 3 are opposite
  // corners and their midpoint is the centre of the square.
  if (cells.size() == 4) return (cells[0]->transform().position() + cells[3]->transform().position()) * 0.5f;
  return cells.front()->transform().position();
}

// The flags must be set before ActivePutInTipsPoint, which reads them to choose the map. A null
// item leaves the flags alone and only hides the hints.
void CheckPointManager::SetPointActive(ObjItems* item) {
  if (DataMgr::modetype == modeType::Dragmode) {
    HideAllGreenTips();
    return;
  }
  if (item) {
    switch (item->data.putInType) {
      case ::putInType::small:
        SetSmallPointActive();
        break;
      case ::putInType::midHor:
        SetMidHorPointActive();
        break;
      case ::putInType::midVer:
        SetMidVerPointActive();
        break;
      case ::putInType::big:
        SetBigPointActive();
        break;
      default:
        break;
    }
  }
  ActivePutInTipsPoint(item);
}

// An entry shows when its cells are level with each other, the food fits on top, and they are all
// empty or all hold this shape. Example: with box height 3 and both cells of a pair at 1, a food
// of height 2 fits (1 + 2 = 3) and one of height 3 does not. Cells must not be empty, since
// front() is read at once.
bool CheckPointManager::EntryShows(const Cells& cells, ::putInType shape, int foodHeight) const {
  const float boxHeight = DataMgr::curBoxHeight;
  const int firstHeight = cells.front()->curPutInHeight;
  if (boxHeight < firstHeight + foodHeight) return false;
  bool allEmpty = true, allThisShape = true;
  for (auto& cell : cells) {
    // Cells at different heights would leave the food without an even base, so one mismatch
    // rejects the whole entry.
    if (cell->curPutInHeight >= boxHeight || cell->curPutInHeight != firstHeight) return false;
    allEmpty &= cell->putInType == ::putInType::none;
    allThisShape &= cell->putInType == shape;
  }
  return allEmpty || allThisShape;
}

// GroupGridCells numbers its entries from 0 without gaps, so counting up to the map's size visits
// each one. The number also serves as the slot in the sphere pool.
void CheckPointManager::ShowEntries(const std::map<int, Cells>& entries, ::putInType shape, int kind,
                                    int foodHeight) {
  const int count = static_cast<int>(entries.size());
  for (int k = 0; k < count; ++k) {
    auto it = entries.find(k);
    if (it == entries.end() || it->second.empty()) continue;
    if (EntryShows(it->second, shape, foodHeight))
      ActiveGreenPoint(kind, k, GetPoint(it->second), it->second.front().get());
  }
}

void CheckPointManager::ActivePutInTipsPoint(ObjItems* item) {
  // Hints of the previous selection go first; the code below only switches spheres on.
  HideAllGreenTips();
  if (!item) return;
  const float boxHeight = DataMgr::curBoxHeight;
  const int foodHeight = item->data.Height;
  if (isActiveDrawLine_Small) {
    for (size_t i = 0; i < list_allSmallPoint.size(); ++i) {
      CheckPoint* cell = list_allSmallPoint[i].get();
      if (!cell) continue;
      bool room = cell->curPutInHeight < boxHeight && cell->curPutInHeight + foodHeight <= boxHeight;
      bool fits = cell->putInType == ::putInType::none || cell->putInType == ::putInType::small;
      if (room && fits) ActiveGreenPoint(1, static_cast<int>(i), cell->transform().position(), cell);
    }
  } else if (isActiveDrawLine_Mid_Hor) {
    // Horizontal and vertical pairs share kind 2 and so one pool. They do not collide, because a
    // single branch runs per call and the old hints are already hidden.
    ShowEntries(dic_midPoint_Hor, ::putInType::midHor, 2, foodHeight);
  } else if (isActiveDrawLine_Mid_Ver) {
    ShowEntries(dic_midPoint_Ver, ::putInType::midVer, 2, foodHeight);
  } else if (isActiveDrawLine_Big) {
    ShowEntries(dic_bigPoint, ::putInType::big, 3, foodHeight);
  }
}

// Takes the sphere in slot targetIndex if it is alive, otherwise copies the pool's first sphere,
// otherwise starts the pool from the model. An index past the end is appended, so index 5 in a
// pool of two lands in slot 2. The hint loops pass rising indexes, so a later call in the same
// round does not take back a sphere already placed.
void CheckPointManager::ActiveGreenPoint(int greentipsType, int targetIndex, const Vector3& targetPos,
                                         CheckPoint* target) {
  Transform* parent = LevelHost::Active().HintParent();  // the level editor's while it exists
  const Vector3 at = targetPos + Vector3(0, 0.4f, 0);
  auto& pools = DataMgr::dic_greenTips;
  Transform* sphere = nullptr;
  auto pool = pools.find(greentipsType);
  // The first sphere is the template for copies, so a pool counts as usable only while that one is
  // alive.
  if (pool != pools.end() && !pool->second.empty() && pool->second.front()) {
    auto& spheres = pool->second;
    if (targetIndex >= 0 && targetIndex < static_cast<int>(spheres.size()) && spheres[targetIndex]) {
      sphere = spheres[targetIndex].get();
    } else {
      sphere = &engine::Instantiate(spheres.front()->gameObject(), parent)->transform();
      if (targetIndex >= 0 && targetIndex < static_cast<int>(spheres.size()))
        spheres[targetIndex] = sphere;  // a destroyed sphere is replaced in its slot
      else
        spheres.push_back(sphere);
    }
  } else {
    if (!greenTipsItem) greenTipsItem = engine::Resources::LoadPrefab(kGreenTipsPath);
    if (!greenTipsItem) return;
    sphere = &greenTipsItem->Instantiate(parent)->transform();
    pools[greentipsType] = {Ref<Transform>(sphere)};
  }
  static constexpr float kScales[] = {0.1f, 0.15f, 0.2f};
  // The clamp keeps the table index within 0 to 2: kind 1 gives 0.1, kind 2 gives 0.15 and kind 3
  // gives 0.2.
  const float scale = kScales[std::clamp(greentipsType, 1, 3) - 1];
  sphere->SetPosition(at);
  sphere->SetLocalScale(Vector3(scale));
  // Set on every use, because a reused sphere still names the cell it marked before.
  if (auto* marks = sphere->gameObject().GetComponent<HintTarget>()) marks->cell = target;
  sphere->gameObject().SetActive(true);
}

void CheckPointManager::HideAllGreenTips() {
  Transform* parent = LevelHost::Active().HintParent();  // the level editor's while it exists
  if (!parent) return;
  for (Transform* child : parent->children()) child->gameObject().SetActive(false);
}

// Reaches the cells through dic_allPoint, so it has nothing to reset until GetPoint has filled
// that map.
void CheckPointManager::InitAllCheckPoint() {
  for (auto& [r, cells] : dic_allPoint)
    for (auto& [c, cell] : cells)
      if (cell) cell->RestartInit();
}

void CheckPointManager::HidePointParent() {
  if (pointParent) pointParent->SetActive(false);
}

void CheckPointManager::ActivePointParent() {
  if (pointParent) pointParent->SetActive(true);
}

// Each of these four setters raises one flag and lowers the other three. ActivePutInTipsPoint
// tests them in a fixed order, small first, so a flag left up would hide the ones tested after it.
void CheckPointManager::SetSmallPointActive() {
  isActiveDrawLine_Small = true;
  isActiveDrawLine_Mid_Hor = isActiveDrawLine_Mid_Ver = isActiveDrawLine_Big = false;
}
void CheckPointManager::SetMidHorPointActive() {
  isActiveDrawLine_Mid_Hor = true;
  isActiveDrawLine_Small = isActiveDrawLine_Mid_Ver = isActiveDrawLine_Big = false;
}
void CheckPointManager::SetMidVerPointActive() {
  isActiveDrawLine_Mid_Ver = true;
  isActiveDrawLine_Small = isActiveDrawLine_Mid_Hor = isActiveDrawLine_Big = false;
}
void CheckPointManager::SetBigPointActive() {
  isActiveDrawLine_Big = true;
  isActiveDrawLine_Small = isActiveDrawLine_Mid_Hor = isActiveDrawLine_Mid_Ver = false;
}
