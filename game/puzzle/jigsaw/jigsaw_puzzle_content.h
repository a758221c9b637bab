#pragma once
// A jigsaw on the canvas: the pieces (children of "trsJigsawArea") start scattered, the
// player drags them, a piece snaps to a neighbour lying within 50 units of its right place
// beside it, joined pieces move as groups, and once all are joined they glide onto the
// picture's slots (children of "trsGrid", hidden until then), which replace them.
// Piece i belongs on slot i; piece id = row x Column + column.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "game/puzzle/jigsaw/jigsaw_item_drags.h"

class PuzzleContent : public engine::Component {
 public:
  static constexpr float kSnapDistance = 50;
  static constexpr float kPieceZ = 90;

  engine::Vector3 minPos{-350, -520, 0};
  engine::Vector3 maxPos{400, 430, 0};
  int Column = 3;
  ENGINE_FIELDS(PuzzleContent, minPos, maxPos, Column)

  engine::Transform* trsGrid = nullptr;
  engine::Transform* trsJigsawArea = nullptr;
  std::vector<engine::Image*> imgJigsawsTarget;
  std::vector<ItemDrags*> imgJigsaws;
  std::vector<int> FinishedJigsaw;                // the main group
  std::vector<std::vector<int>> FinishedJigsaws;  // side groups
  bool isPassed = false;

  // Pieces and slots match in number (at least one) and the column count is positive.
  bool IsValid() const;
  // Where piece a belongs relative to piece b: slot a minus slot b (x, y).
  engine::Vector2 Distance(int a, int b) const;
  // The neighbours piece c tries to join, in order.
  std::vector<int> Neighbours(int c) const;
  // Fails for pieces already in one group; else c lies within kSnapDistance (x and y) of its
  // place beside t.
  bool CanSnap(int c, int t) const;
  void Join(int c, int t);

  void OnPieceDragBegin(int k);
  void OnPieceDragEnd(int k, engine::Vector3 position);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool InMain(int id) const;
  // Slot i's world position as the layout places it, also while the slot is hidden.
  engine::Vector3 SlotPos(int i) const;
  engine::Vector2 PiecePos(int id) const;
  void PlacePiece(int id, engine::Vector2 pos);
  void MovePiece(int id, engine::Vector2 by) { PlacePiece(id, PiecePos(id) + by); }
  // Moves the pieces of every side group holding `member` (that are not in the main group
  // yet) by `by` into the main group; false when no side group holds it.
  bool MergeSideGroupsInto(int member, engine::Vector2 by);
  void UngroupAll();
  void CheckCompletion();
  void PlayFinish();
  bool multiTouchOff_ = false;
};
