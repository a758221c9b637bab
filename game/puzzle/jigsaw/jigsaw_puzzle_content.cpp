/*
 * Runs the puzzle from scattering to finish through the two drag callbacks that Start hands to
 * each piece's handle. Group membership lives in lists of piece ids; transform parents mirror it
 * only while a drag lasts, so that the held piece carries its group along. A release puts the
 * pieces back under the area before it looks for joins. CanSnap and Join then grow one main group
 * and merge side groups into it, and the finish plays once when the main group holds as many ids
 * as there are slots. Awake has to fill the piece and slot lists before Start checks them.
 */
#include "game/puzzle/jigsaw/jigsaw_puzzle_content.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tween_ext.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(PuzzleContent);

namespace {
bool Holds(const std::vector<int>& group, int id) {
  return std::find(group.begin(), group.end(), id) != group.end();
}
}  // namespace

void PuzzleContent::Awake() {
  trsGrid = transform().Find("trsGrid");
  trsJigsawArea = transform().Find("trsJigsawArea");
  if (trsGrid)
    for (int i = 0; i < trsGrid->childCount(); ++i)
      imgJigsawsTarget.push_back(trsGrid->GetChild(i)->gameObject().GetComponent<engine::Image>());
  if (trsJigsawArea)
    for (int i = 0; i < trsJigsawArea->childCount(); ++i)
      imgJigsaws.push_back(trsJigsawArea->GetChild(i)->gameObject().GetComponent<ItemDrags>());
}

bool PuzzleContent::IsValid() const {
  bool allThere =
      std::none_of(imgJigsawsTarget.begin(), imgJigsawsTarget.end(), [](auto* p) { return !p; }) &&
      std::none_of(imgJigsaws.begin(), imgJigsaws.end(), [](auto* p) { return !p; });
  return Column > 0 && !imgJigsaws.empty() && imgJigsaws.size() == imgJigsawsTarget.size() && allThere;
}

void PuzzleContent::Start() {
  // A faulty set-up leaves before any handle gets its callbacks and before multi-touch goes off,
  // so OnDestroy then has nothing to give back.
  if (!IsValid()) {
    engine::Log::Error("jigsaw \"" + name() + "\": " + std::to_string(imgJigsaws.size()) + " pieces, " +
                       std::to_string(imgJigsawsTarget.size()) + " slots, " + std::to_string(Column) +
                       " columns; it needs as many pieces as slots, each with its image and drag handle, "
                       "and at least one column");
    return;
  }
  for (int i = 0; i < static_cast<int>(imgJigsaws.size()); ++i) {
    imgJigsaws[i]->SetData(
        i, [this](int k) { OnPieceDragBegin(k); }, [this](int k, Vector3 p) { OnPieceDragEnd(k, p); }, 200);
    PlacePiece(i, {engine::Random::Range(minPos.x, maxPos.x), engine::Random::Range(minPos.y, maxPos.y)});
  }
  // One drag at a time: OnPieceDragBegin takes the groups apart first, so a second finger's drag
  // would detach the pieces that follow the first.
  engine::Input::SetMultiTouchEnabled(false);
  multiTouchOff_ = true;
}

void PuzzleContent::OnDestroy() {
  // A jigsaw closed before it was finished gives multi-touch back.
  if (multiTouchOff_) engine::Input::SetMultiTouchEnabled(true);
  multiTouchOff_ = false;
}

engine::Vector3 PuzzleContent::SlotPos(int i) const {
  // The slots stay hidden until the picture is finished, and the canvas's layout pass leaves
  // hidden objects where they are: the slot's place is laid out here, when it is asked for.
  engine::Transform& slot = imgJigsawsTarget[i]->transform();
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&slot)) rect->SyncUpward();
  return slot.position();
}

Vector2 PuzzleContent::Distance(int a, int b) const {
  return Vector2(SlotPos(a)) - Vector2(SlotPos(b));
}

Vector2 PuzzleContent::PiecePos(int id) const {
  return Vector2(imgJigsaws[id]->transform().position());
}

void PuzzleContent::PlacePiece(int id, Vector2 pos) {
  imgJigsaws[id]->transform().SetPosition(Vector3(pos, kPieceZ));
}

bool PuzzleContent::InMain(int id) const {
  return Holds(FinishedJigsaw, id);
}

std::vector<int> PuzzleContent::Neighbours(int c) const {
  const int count = static_cast<int>(imgJigsaws.size());
  const int column = c % Column;
  // The order is above, left, right, below. With 3 columns and 9 pieces, piece 4 gives 1, 3, 5, 7
  // and piece 5 gives 2, 4, 8. The count tests cover a short last row: with 8 pieces, piece 7 has
  // no right neighbour.
  std::vector<int> out;
  if (c - Column >= 0) out.push_back(c - Column);
  if (column > 0) out.push_back(c - 1);
  if (column < Column - 1 && c + 1 < count) out.push_back(c + 1);
  if (c + Column < count) out.push_back(c + Column);
  return out;
}

bool PuzzleContent::CanSnap(int c, int t) const {
  // Pieces already joined are not joined again (a side group would be added once more on
  // every release).
  if (InMain(c) && InMain(t)) return false;
  for (const auto& group : FinishedJigsaws)
    if (Holds(group, c) && Holds(group, t)) return false;
  // How far c is from its place beside t. With slots 200 apart in x, c at (430, 10) and t at (200,
  // 0) give an error of (30, 10), which snaps; an error of exactly 50 does not.
  Vector2 error = PiecePos(c) - PiecePos(t) - Distance(c, t);
  return std::abs(error.x) < kSnapDistance && std::abs(error.y) < kSnapDistance;
}

void PuzzleContent::UngroupAll() {
  for (ItemDrags* piece : imgJigsaws) piece->transform().SetParent(trsJigsawArea, true);
}

void PuzzleContent::OnPieceDragBegin(int k) {
  if (!IsValid() || k < 0 || k >= static_cast<int>(imgJigsaws.size())) return;
  UngroupAll();
  engine::Transform& dragged = imgJigsaws[k]->transform();
  // Hangs one group member under the held piece, which is skipped because it cannot be its own
  // parent. Local z becomes 0 so that the followers share the held piece's depth.
  auto follow = [&](int id) {
    if (id == k) return;
    engine::Transform& t = imgJigsaws[id]->transform();
    t.SetParent(&dragged, true);
    Vector3 local = t.localPosition();
    t.SetLocalPosition({local.x, local.y, 0});
  };
  if (InMain(k)) {
    for (int id : FinishedJigsaw) follow(id);
  } else {
    for (const auto& group : FinishedJigsaws)
      if (Holds(group, k))
        for (int id : group) follow(id);
  }
  dragged.SetAsLastSibling();
}

void PuzzleContent::OnPieceDragEnd(int, Vector3) {
  if (!IsValid()) return;
  UngroupAll();
  // Tests all pieces, not just the one released, because any member of the moved group may now lie
  // beside a new neighbour. A piece makes at most one join per release, and later tests see the
  // positions that earlier joins have corrected.
  for (int c = 0; c < static_cast<int>(imgJigsaws.size()); ++c) {
    for (int t : Neighbours(c)) {
      if (!CanSnap(c, t)) continue;
      Join(c, t);
      break;
    }
  }
}

bool PuzzleContent::MergeSideGroupsInto(int member, Vector2 by) {
  bool found = false;
  // Runs backwards so that erasing a group does not shift the indices still to be visited.
  for (int g = static_cast<int>(FinishedJigsaws.size()) - 1; g >= 0; --g) {
    if (!Holds(FinishedJigsaws[g], member)) continue;
    found = true;
    for (int id : FinishedJigsaws[g]) {
      if (InMain(id)) continue;
      MovePiece(id, by);
      FinishedJigsaw.push_back(id);
    }
    FinishedJigsaws.erase(FinishedJigsaws.begin() + g);
  }
  return found;
}

void PuzzleContent::Join(int c, int t) {
  Vector2 d = Distance(c, t);
  // The main group stays put and the other side moves. Adding v to t's group brings t to c - d;
  // subtracting v from c's group brings c to t + d. The same shift for a whole side group keeps
  // its pieces in place relative to each other.
  Vector2 v = PiecePos(c) - PiecePos(t) - d;  // c's error relative to t
  if (FinishedJigsaw.empty()) {
    FinishedJigsaw = {c, t};
    PlacePiece(c, PiecePos(t) + d);
  } else if (InMain(c) && !InMain(t)) {
    if (!MergeSideGroupsInto(t, v)) {
      PlacePiece(t, PiecePos(c) - d);
      FinishedJigsaw.push_back(t);
    }
  } else if (InMain(t) && !InMain(c)) {
    if (!MergeSideGroupsInto(c, -v)) {
      PlacePiece(c, PiecePos(t) + d);
      FinishedJigsaw.push_back(c);
    }
  } else {
    bool taken = false;
    for (int g = static_cast<int>(FinishedJigsaws.size()) - 1; g >= 0; --g) {
      auto& group = FinishedJigsaws[g];
      bool hasC = Holds(group, c), hasT = Holds(group, t);
      if (hasC && !hasT) {
        MovePiece(t, v);
        group.push_back(t);
        taken = true;
      } else if (hasT && !hasC) {
        PlacePiece(c, PiecePos(t) + d);
        group.push_back(c);
        taken = true;
      }
    }
    // Neither piece was in a group, so they found a new side group. It stays separate until a snap
    // ties one of its members to the main group.
    if (!taken) {
      FinishedJigsaws.push_back({c, t});
      PlacePiece(c, PiecePos(t) + d);
    }
  }
  CheckCompletion();
}

void PuzzleContent::CheckCompletion() {
  // Side groups do not count: with 9 slots, all 9 ids must be in the main group. isPassed keeps
  // the finish from being scheduled twice.
  if (isPassed || FinishedJigsaw.size() < imgJigsawsTarget.size()) return;
  isPassed = true;
  engine::Input::SetMultiTouchEnabled(true);
  multiTouchOff_ = false;
  for (ItemDrags* piece : imgJigsaws)
    if (engine::Image* image = piece->imgSelf.get()) image->raycastTarget = false;
  TweenExt::DoDelay(*this, 0.5f).OnComplete([this] { PlayFinish(); });
}

void PuzzleContent::PlayFinish() {
  for (size_t i = 0; i < imgJigsaws.size(); ++i) {
    // The tweens finish later, when a slot or piece may be gone, so the callbacks hold Refs and
    // test them instead of using raw pointers.
    engine::Ref<engine::GameObject> slot(&imgJigsawsTarget[i]->gameObject());
    engine::Ref<ItemDrags> piece(imgJigsaws[i]);
    engine::Tweens::DOMove(piece->transform(), SlotPos(static_cast<int>(i)), 0.5f).OnComplete([slot, piece] {
      // The slot appears before the piece fades, so the picture shows no gap. With the 0.5 s
      // delay, the 0.5 s glide and the 0.5 s fade, the finish takes about 1.5 s.
      if (slot) slot->SetActive(true);
      if (!piece) return;
      engine::Image* image = piece->imgSelf.get();
      if (!image) {
        piece->gameObject().SetActive(false);
        return;
      }
      engine::Tweens::DOFade(*image, 0, 0.5f).OnComplete([piece] {
        if (piece) piece->gameObject().SetActive(false);
      });
    });
  }
}
