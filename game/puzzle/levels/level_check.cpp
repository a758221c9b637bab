/*
 * Decides whether a level's records can be played and, if so, works out one full solution. The
 * entry points read a text or take records and pass them to Checker, which sorts the records by
 * kind, gathers faults in the report and turns to solving only when the record checks found none.
 * Click-mode levels go to ClickSolver, a backtracking search over the box grids that also
 * estimates how often random play gets stuck; drag-mode levels are solved by matching foods to
 * targets. The checks run in a fixed order because later ones use the box height, grids and dish
 * kinds that earlier ones collect.
 */
#include "game/puzzle/levels/level_check.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <unordered_set>

#include "engine/core/text.h"
#include "game/puzzle/levels/level_geometry.h"
#include "game/puzzle/levels/level_text.h"
#include "game/puzzle/models/model_catalog.h"
#include "game/puzzle/play/grid_grouping.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/tables/box_config.h"

namespace {

using Records = std::vector<ItemsData>;

// Random play-outs per level; one stuck run changes the reported share by 1/2000 = 0.0005.
constexpr int kPlayOuts = 2000;

const char* ShapeName(putInType shape) {
  switch (shape) {
    case putInType::anyOne:
      return "anyOne";
    case putInType::small:
      return "small";
    case putInType::midHor:
      return "midHor";
    case putInType::midVer:
      return "midVer";
    case putInType::big:
      return "big";
    case putInType::none:
      return "none";
  }
  return "?";
}

// A box's slot grid as play builds it: cells in child order (column by column), grouped.
struct BoxGrid {
  std::string name;
  int cells = 0;
  std::map<putInType, std::vector<std::vector<int>>> entries;  // shape -> the cells of each entry
};

BoxGrid GridOf(const BoxModel& model) {
  BoxGrid grid;
  grid.name = model.name;
  std::vector<GridCell> cells;
  // A cell's number is its column times the row count plus its row: with 2 rows, row 1 of column 2
  // is cell 5. Solutions name cells by these numbers, so the loop order must stay as it is.
  for (int c = 0; c < model.cols(); ++c)
    for (int r = 0; r < model.rows(); ++r)
      cells.push_back({r, c, baffle::OpenDirections(model.WallsAt(r, c))});
  grid.cells = static_cast<int>(cells.size());
  GridGroups groups = GroupGridCells(cells);
  // Each cell is also an entry of its own, for small foods. No entries are made for anyOne, which
  // the solver handles apart from the grid.
  for (int i = 0; i < grid.cells; ++i) grid.entries[putInType::small].push_back({i});
  for (auto& [n, members] : groups.hor) grid.entries[putInType::midHor].push_back(members);
  for (auto& [n, members] : groups.ver) grid.entries[putInType::midVer].push_back(members);
  for (auto& [n, members] : groups.big) grid.entries[putInType::big].push_back(members);
  return grid;
}

const char* EntryWord(putInType shape) {
  switch (shape) {
    case putInType::small:
      return "cell";
    case putInType::big:
      return "group";
    case putInType::midHor:
      return "row pair";
    // Stands for midVer, the one other shape that GridOf makes entries for.
    default:
      return "column pair";
  }
}

// The search over the click-mode placement rules.
class ClickSolver {
 public:
  // All foods of one model id, placed as one batch; count is how many of them there are.
  struct Kind {
    int id;
    putInType shape;
    int height;
    int count;
  };

  ClickSolver(std::vector<BoxGrid> boxes, std::vector<Kind> kinds, int boxHeight)
      : boxes_(std::move(boxes)), kinds_(std::move(kinds)), height_(boxHeight) {
    for (auto& b : boxes_) state_.emplace_back(b.cells, Cell{});
    // Hardest first: the largest shapes, and within a rank the tallest foods, so that dead ends
    // show up early in the search. A big food of height 2 comes before a big one of height 1, and
    // both before any pair or small food.
    std::stable_sort(kinds_.begin(), kinds_.end(), [](const Kind& a, const Kind& b) {
      return std::make_pair(Rank(a.shape), -a.height) < std::make_pair(Rank(b.shape), -b.height);
    });
  }

  // Without foods the search succeeds at once with an empty solution.
  bool Solve() { return Search(0, kinds_.empty() ? 0 : kinds_[0].count); }
  const std::vector<std::string>& lines() const { return lines_; }
  const std::vector<LevelMove>& moves() const { return moves_; }

  // Play-outs that take a random unplaced food and put it into a random place that takes it.
  double StuckShare(int runs) const {
    // The fixed seed makes the share repeatable: the same kinds and boxes give the same figure on
    // each check.
    std::mt19937 random(20240611u);
    int stuck = 0;
    for (int run = 0; run < runs; ++run) stuck += PlaysOutStuck(random);
    return runs ? static_cast<double>(stuck) / runs : 0;
  }

 private:
  // What is stacked in one cell so far: the layers filled and the shape of the foods in it, with
  // none for an empty cell.
  struct Cell {
    int height = 0;
    putInType shape = putInType::none;
  };

  static int Rank(putInType shape) {
    switch (shape) {
      case putInType::big:
        return 0;
      case putInType::midHor:
      case putInType::midVer:
        return 1;
      case putInType::small:
        return 2;
      default:
        return 3;
    }
  }

  bool Fits(const std::vector<Cell>& cells, const std::vector<int>& entry, putInType shape, int h) const {
    // The entry's first cell stands for the height of the whole entry. In a box of height 3 with 2
    // layers filled, a food of height 1 still fits (2 + 1 = 3) and one of height 2 does not.
    const Cell& touched = cells[entry.front()];
    if (touched.height >= height_ || touched.height + h > height_) return false;
    if (shape == putInType::small)
      return touched.shape == putInType::none || touched.shape == putInType::small;
    // A pair or group takes a food when its cells are all empty or all hold that same shape. One
    // small food in a single cell therefore blocks the whole entry for larger shapes.
    bool allEmpty = true, allThis = true;
    for (int i : entry) {
      allEmpty &= cells[i].shape == putInType::none;
      allThis &= cells[i].shape == shape;
    }
    return allEmpty || allThis;
  }

  bool PlaysOutStuck(std::mt19937& random) const {
    std::vector<std::vector<Cell>> state;
    for (auto& b : boxes_) state.emplace_back(b.cells, Cell{});
    std::vector<size_t> foods;
    // Lists each kind's position once per food: counts of 2 and 3 give 0, 0, 1, 1, 1. Drawing from
    // this list makes a kind with more foods more likely to come up.
    for (size_t k = 0; k < kinds_.size(); ++k) foods.insert(foods.end(), kinds_[k].count, k);
    while (!foods.empty()) {
      const size_t pick = random() % foods.size();
      const Kind& k = kinds_[foods[pick]];
      foods.erase(foods.begin() + static_cast<long>(pick));
      // A loose food takes no cells, so it can neither get stuck nor block another.
      if (k.shape == putInType::anyOne) continue;
      std::vector<std::pair<size_t, const std::vector<int>*>> places;
      for (size_t b = 0; b < boxes_.size(); ++b) {
        auto found = boxes_[b].entries.find(k.shape);
        if (found == boxes_[b].entries.end()) continue;
        for (auto& entry : found->second)
          if (Fits(state[b], entry, k.shape, k.height)) places.emplace_back(b, &entry);
      }
      // The run counts as stuck as soon as the food drawn has no place, even if other foods could
      // still go in.
      if (places.empty()) return true;
      auto [b, entry] = places[random() % places.size()];
      for (int i : *entry) {
        state[b][i].shape = k.shape;
        state[b][i].height += k.height;
      }
    }
    return false;
  }

  // Names a search state by the kind, the foods of it still to place, and two characters per cell:
  // a letter for the height ('a' for 0, 'c' for 2) and a digit for the shape. Different orders of
  // moves that fill the cells alike share one key.
  std::string Key(size_t kind, int left) const {
    std::string key = std::to_string(kind) + ":" + std::to_string(left) + ":";
    for (auto& box : state_)
      for (auto& c : box) {
        key += static_cast<char>('a' + c.height);
        key += static_cast<char>('0' + static_cast<int>(c.shape));
      }
    return key;
  }

  static LevelMove ClickMove(const Kind& k, size_t box, std::vector<int> cells) {
    LevelMove move;
    move.kind = k.id;
    move.box = static_cast<int>(box);
    move.shape = k.shape;
    move.cells = std::move(cells);
    return move;
  }

  // Places the remaining foods one by one, with `left` counting those of the current kind. On
  // success lines_ and moves_ hold the full solution; on failure state_, lines_ and moves_ are as
  // they were at the call.
  bool Search(size_t kind, int left) {
    while (kind < kinds_.size() && left == 0) {
      ++kind;
      left = kind < kinds_.size() ? kinds_[kind].count : 0;
    }
    if (kind >= kinds_.size()) return true;
    std::string key = Key(kind, left);
    if (failed_.count(key)) return false;
    const Kind& k = kinds_[kind];
    if (k.shape == putInType::anyOne) {
      // One box with cells is enough to try: a loose food leaves state_ unchanged, so another box
      // would lead to the same remaining search. The move names cell 0 as its place.
      for (size_t b = 0; b < boxes_.size(); ++b) {
        if (boxes_[b].cells == 0) continue;
        lines_.push_back(LevelFoodName(k.id) + " -> box " + std::to_string(b + 1) + " (dropped loose)");
        moves_.push_back(ClickMove(k, b, {0}));
        if (Search(kind, left - 1)) return true;
        lines_.pop_back();
        moves_.pop_back();
        break;
      }
    } else {
      for (size_t b = 0; b < boxes_.size(); ++b) {
        auto& entries = boxes_[b].entries[k.shape];
        for (size_t e = 0; e < entries.size(); ++e) {
          auto& cells = state_[b];
          if (!Fits(cells, entries[e], k.shape, k.height)) continue;
          // `cells` refers to the live state, so a copy is kept to undo this placement when the
          // rest of the search fails.
          std::vector<Cell> saved = cells;
          for (int i : entries[e]) {
            cells[i].shape = k.shape;
            cells[i].height += k.height;
          }
          lines_.push_back(LevelFoodName(k.id) + " -> box " + std::to_string(b + 1) + " " +
                           EntryWord(k.shape) + " " + std::to_string(e));
          moves_.push_back(ClickMove(k, b, entries[e]));
          if (Search(kind, left - 1)) return true;
          lines_.pop_back();
          moves_.pop_back();
          cells = saved;
        }
      }
    }
    // Remembers the dead end, so that reaching the same filling by another order of moves is
    // refused without a new search.
    failed_.insert(key);
    return false;
  }

  std::vector<BoxGrid> boxes_;
  std::vector<Kind> kinds_;
  int height_;
  std::vector<std::vector<Cell>> state_;
  std::vector<std::string> lines_;
  std::vector<LevelMove> moves_;
  std::unordered_set<std::string> failed_;
};

// Checks one level and writes the faults or the solution into the caller's report. It keeps
// references to the records and the report, so both must outlive it.
class Checker {
 public:
  Checker(const Records& records, int realLevel, LevelCheckReport& report, bool onScreen = true)
      : records_(records), realLevel_(realLevel), report_(report), onScreen_(onScreen) {}

  void Run() {
    if (records_.empty()) return Fail("the level has no records");
    mode_ = report_.mode = records_.front().modeTpye;
    Sort();
    CheckOrderAndMode();
    CheckBoxes();
    CheckDishes();
    CheckFoods();
    CheckTutorialRules();
    // The solvers rely on what the checks established: models that exist, one grid per box, and
    // one shape and height per kind.
    if (!report_.ok()) return;
    // Geometry faults do not stop the solving below, so a report can hold both faults and a
    // solution.
    if (onScreen_)
      for (std::string& fault : CheckLevelGeometry(records_)) Fail(fault);
    if (mode_ == modeType::clickmode)
      SolveClick();
    else
      SolveDrag();
  }

 private:
  void Fail(const std::string& what) { report_.errors.push_back(what); }
  static std::string At(size_t i) { return "record " + std::to_string(i + 1) + ": "; }

  void Sort() {
    // The lists keep record positions, not copies, so that a fault can name its record. Fixed
    // foods get a list of their own because they are not placed by the player and do not count
    // towards the report's foods.
    for (size_t i = 0; i < records_.size(); ++i) {
      const ItemsData& r = records_[i];
      switch (KindOf(r.type)) {
        case itemType::box:
          boxes_.push_back(i);
          break;
        case itemType::dish:
          dishes_.push_back(i);
          break;
        case itemType::food:
          (r.ispermanent ? fixed_ : foods_).push_back(i);
          break;
        default:
          targets_.push_back(i);
          break;
      }
    }
    report_.boxes = static_cast<int>(boxes_.size());
    report_.foods = static_cast<int>(foods_.size());
    report_.targets = static_cast<int>(targets_.size());
  }

  void CheckOrderAndMode() {
    if (KindOf(records_.front().type) != itemType::box) Fail("the first record is not a box");
    // Set by the first record that is not a box: the order box, dish, box fails at the third
    // record.
    bool pastBoxes = false;
    for (size_t i = 0; i < records_.size(); ++i) {
      const ItemsData& r = records_[i];
      if (r.modeTpye != mode_) Fail(At(i) + "its mode differs from the level's");
      if (r.modeTpye != modeType::clickmode && r.modeTpye != modeType::Dragmode) Fail(At(i) + "unknown mode");
      bool isBox = KindOf(r.type) == itemType::box;
      if (isBox && pastBoxes) Fail(At(i) + "a box after other objects is never built at the home screen");
      pastBoxes |= !isBox;
    }
  }

  void CheckBoxes() {
    if (boxes_.empty()) return Fail("the level has no box");
    // The first box's height becomes the height of the level; the other boxes, the foods and the
    // solver are all measured against it.
    boxHeight_ = records_[boxes_.front()].Height;
    if (boxHeight_ < 1) Fail(At(boxes_.front()) + "the first box has no height");
    for (size_t i : boxes_) {
      const ItemsData& r = records_[i];
      const Class_BoxConfig* row = BoxConfig::list.Find(r.index);
      const BoxModel* model = row ? FindBoxModel(row->PrefabsName) : nullptr;
      if (!model) {
        Fail(At(i) + "box " + std::to_string(r.index) + " has no model");
        continue;
      }
      if (r.Height != boxHeight_) Fail(At(i) + "box height differs from the first box's");
      if (r.boxBuckleIndex < 0 || r.boxBuckleIndex >= model->claspGroups)
        Fail(At(i) + "clasp group " + std::to_string(r.boxBuckleIndex) + " does not exist on " + model->name);
      // A box without a model adds no grid, so positions in grids_ match those in boxes_ only when
      // all boxes passed the test above.
      grids_.push_back(GridOf(*model));
    }
    if (mode_ == modeType::Dragmode && boxes_.size() != 1) Fail("a drag-mode level needs exactly one box");
  }

  // Dish ordinals as the layout assigns them: each distinct dish index, in the order the foods
  // first name it, takes the next dish record.
  void CheckDishes() {
    // Foods naming dishes 2, 0, 2 give the order {2, 0}, so the level needs exactly two dish
    // records; both too few and too many are faults.
    std::vector<int> order;
    std::map<int, int> kindOfDish;
    for (size_t i : foods_) {
      const ItemsData& r = records_[i];
      if (r.isHadDish != 0) continue;
      if (r.independentFoodParentIndex < 0) Fail(At(i) + "a food on a dish needs its dish's ordinal");
      if (std::find(order.begin(), order.end(), r.independentFoodParentIndex) == order.end())
        order.push_back(r.independentFoodParentIndex);
      // The first food on a dish sets its kind, and emplace leaves that entry alone when later
      // foods are compared with it.
      auto [it, fresh] = kindOfDish.emplace(r.independentFoodParentIndex, r.index);
      if (!fresh && it->second != r.index)
        Fail(At(i) + "dish " + std::to_string(r.independentFoodParentIndex) + " holds two kinds of food");
    }
    if (order.size() > dishes_.size())
      Fail(std::to_string(order.size()) + " dishes are named but the level has " +
           std::to_string(dishes_.size()));
    if (order.size() < dishes_.size()) Fail("a dish that no food names stays hidden");
    // CheckFoods reads this set, so the dishes have to be checked before the foods.
    for (int dish : order) kindsOnDishes_.insert(kindOfDish[dish]);
  }

  void CheckFoods() {
    std::map<int, std::pair<putInType, int>> kinds;
    for (size_t i : foods_) {
      const ItemsData& r = records_[i];
      if (!FindFoodModel(r.index)) {
        Fail(At(i) + "food " + std::to_string(r.index) + " has no model");
        continue;
      }
      if (mode_ == modeType::clickmode) CheckClickFood(i, kinds);
    }
    for (size_t i : fixed_)
      if (!FindFoodModel(records_[i].index)) Fail(At(i) + "fixed food has no model");
    for (size_t i : targets_)
      if (!FindFoodModel(records_[i].index)) Fail(At(i) + "target has no model");
    if (mode_ == modeType::clickmode && !targets_.empty()) Fail("a click-mode level shows no targets");
  }

  void CheckClickFood(size_t i, std::map<int, std::pair<putInType, int>>& kinds) {
    const ItemsData& r = records_[i];
    const FoodModel* model = FindFoodModel(r.index);
    // The turn about y counts too: whether a footprint fills the stated shape depends on how the
    // food is rotated when it is put in.
    if (!FootprintFits(model->footprint, r.putInType, r.putinAnglepos.y))
      Fail(At(i) + LevelFoodName(r.index) + " fills " + FootprintName(model->footprint) + ", not " +
           ShapeName(r.putInType) + " turned " + engine::ToText(r.putinAnglepos.y));
    // A loose food fills no layers in the solver, so its height is not tested.
    if (r.putInType != putInType::anyOne && (r.Height < 1 || r.Height > boxHeight_))
      Fail(At(i) + "food height " + std::to_string(r.Height) + " does not fit the box height");
    // The first food of a kind sets the shape and height for the rest. SolveClick depends on this
    // when it folds all foods of a kind into one entry.
    auto [it, fresh] = kinds.emplace(r.index, std::make_pair(r.putInType, r.Height));
    if (!fresh && it->second != std::make_pair(r.putInType, r.Height))
      Fail(At(i) + "foods of one kind need one shape and one height");
    // The test goes by kind, not by single food: a loose food passes when another food of its kind
    // lies on a dish.
    if (!kindsOnDishes_.count(r.index))
      Fail(At(i) + LevelFoodName(r.index) + " lies on no dish, so it cannot be chosen");
  }

  void CheckTutorialRules() {
    // These rules go by the level number, so a number without a rule, such as the 0 from
    // SolveLevelText, passes them all.
    if (realLevel_ == 1 || realLevel_ == 1000) {
      if (mode_ != modeType::clickmode) Fail("the first level is a click-mode level");
      if (boxes_.size() != 1 || grids_.empty() || grids_[0].cells < 4)
        Fail("the first level needs one box of four cells or more");
      if (dishes_.size() < 2) Fail("the first level needs two dishes or more");
    }
    if (realLevel_ == 7 && boxes_.size() < 2) Fail("the two-box tutorial level needs two boxes or more");
    if (realLevel_ == 25 && (mode_ != modeType::Dragmode || targets_.empty()))
      Fail("the drag tutorial level is a drag-mode level with targets");
  }

  void SolveClick() {
    // Folds the foods into kinds with a count: foods 5, 5, 7 become kind 5 with 2 and kind 7 with
    // 1.
    std::map<int, ClickSolver::Kind> kinds;
    for (size_t i : foods_) {
      const ItemsData& r = records_[i];
      auto& k =
          kinds.try_emplace(r.index, ClickSolver::Kind{r.index, r.putInType, r.Height, 0}).first->second;
      ++k.count;
    }
    std::vector<ClickSolver::Kind> list;
    for (auto& [id, k] : kinds) list.push_back(k);
    ClickSolver solver(grids_, list, boxHeight_);
    if (!solver.Solve()) return Fail("no placement of all foods exists");
    report_.solution = solver.lines();
    report_.moves = solver.moves();
    // Measured only after a solution is found; a share above 0 then means that the level can be
    // solved but careless play can still block it.
    report_.stuckShare = solver.StuckShare(kPlayOuts);
  }

  void SolveDrag() {
    if (targets_.empty()) return Fail("a drag-mode level needs targets");
    // The game plays the steps in ascending order and passes over numbers no target uses, so any
    // numbering is playable; the solution lists the steps in the order they are played.
    std::set<int> steps;
    for (size_t i : targets_) steps.insert(records_[i].DragModePutInSequence);
    // A differing count is a fault, but the matching goes on, so that the report can also name a
    // target that no food fills.
    if (foods_.size() != targets_.size())
      Fail(std::to_string(foods_.size()) + " foods for " + std::to_string(targets_.size()) + " targets");
    // Targets to foods, by augmenting paths.
    std::vector<int> foodOfTarget(targets_.size(), -1), targetOfFood(foods_.size(), -1);
    // Finds a food for target t. If a suitable food is taken, its target is asked to move to
    // another one first; `seen` keeps a food from being tried twice in one attempt. Say target 0
    // takes foods 0 and 1 and holds food 0, and target 1 takes only food 0: target 0 moves to food
    // 1 and target 1 gets food 0.
    std::function<bool(size_t, std::vector<bool>&)> assign = [&](size_t t, std::vector<bool>& seen) {
      for (size_t f = 0; f < foods_.size(); ++f) {
        if (seen[f] || !TargetTakesFood(records_[targets_[t]].index, records_[foods_[f]].index)) continue;
        seen[f] = true;
        if (targetOfFood[f] < 0 || assign(targetOfFood[f], seen)) {
          targetOfFood[f] = static_cast<int>(t);
          foodOfTarget[t] = static_cast<int>(f);
          return true;
        }
      }
      return false;
    };
    for (size_t t = 0; t < targets_.size(); ++t) {
      std::vector<bool> seen(foods_.size(), false);
      // When even moving earlier targets frees no food, no assignment covers this target together
      // with those before it, so the level has no solution.
      if (!assign(t, seen)) return Fail("no food fills target " + LevelFoodName(records_[targets_[t]].index));
    }
    // The set yields each step number once, in ascending order; targets that share a step are
    // listed in record order.
    for (int s : steps)
      for (size_t t = 0; t < targets_.size(); ++t)
        if (records_[targets_[t]].DragModePutInSequence == s) {
          report_.solution.push_back("step " + std::to_string(s) + ": " +
                                     LevelFoodName(records_[foods_[foodOfTarget[t]]].index) + " -> target " +
                                     LevelFoodName(records_[targets_[t]].index));
          LevelMove move;
          move.kind = records_[foods_[foodOfTarget[t]]].index;
          // Food and target are positions among the level's movable foods and its targets, not
          // record numbers; `kind` above is the model id.
          move.food = foodOfTarget[t];
          move.target = static_cast<int>(t);
          report_.moves.push_back(move);
        }
  }

  const Records& records_;
  int realLevel_;
  LevelCheckReport& report_;
  bool onScreen_;
  modeType mode_ = modeType::clickmode;
  // Positions in records_, filled by Sort.
  std::vector<size_t> boxes_, dishes_, foods_, fixed_, targets_;
  std::vector<BoxGrid> grids_;
  std::set<int> kindsOnDishes_;
  int boxHeight_ = 0;
};

}  // namespace

// One line for lists and logs: the first fault alone, or for example "click, 1 box, 6 foods,
// solution 6 moves".
std::string LevelCheckReport::Summary() const {
  if (!ok()) return "INVALID: " + errors.front();
  std::string s = mode == modeType::Dragmode ? "drag" : "click";
  s += ", " + std::to_string(boxes) + (boxes == 1 ? " box" : " boxes");
  s += ", " + std::to_string(foods) + " foods";
  if (mode == modeType::Dragmode) s += ", " + std::to_string(targets) + " targets";
  s += ", solution " + std::to_string(solution.size()) + " moves";
  return s;
}

LevelCheckReport CheckLevelRecords(const std::vector<ItemsData>& records, int realLevel) {
  LevelCheckReport report;
  Checker(records, realLevel, report).Run();
  return report;
}

namespace {

// The report on a level text: the reader's fault, or what `check` finds in the records read.
template <class Check>
LevelCheckReport CheckReadRecords(const std::string& text, Check check) {
  LevelTextResult read = ReadLevelText(text);
  if (read.ok()) return check(read.records);
  LevelCheckReport report;
  report.errors.push_back(read.error);
  return report;
}

}  // namespace

LevelCheckReport CheckLevelText(const std::string& text, int realLevel) {
  return CheckReadRecords(text,
                          [&](const Records& records) { return CheckLevelRecords(records, realLevel); });
}

LevelCheckReport CheckShippedLevelText(const std::string& text, int realLevel) {
  return CheckReadRecords(text, [&](const Records& records) {
    LevelCheckReport report = CheckLevelRecords(records, realLevel);
    // Framing is looked at only for a level that passed everything else. A framing fault then
    // makes the report invalid although its solution stays filled in.
    if (report.ok())
      for (std::string& fault : CheckLevelFraming(records)) report.errors.push_back(std::move(fault));
    return report;
  });
}

LevelCheckReport SolveLevelText(const std::string& text) {
  return CheckReadRecords(text, [](const Records& records) {
    LevelCheckReport report;
    // Level number 0 matches no tutorial rule, and the on-screen geometry is left out, so only the
    // record checks and the solver decide.
    Checker(records, 0, report, /*onScreen=*/false).Run();
    return report;
  });
}

// Accepts "Level12.txt" as number 12. "Level.txt" has no digits and "Level12b.txt" has a letter
// among them, so both come back with isLevel not set.
LevelFileName ParseLevelFileName(std::string_view fileName) {
  LevelFileName out;
  constexpr std::string_view kPrefix = "Level", kSuffix = ".txt";
  if (!fileName.starts_with(kPrefix) || !fileName.ends_with(kSuffix)) return out;
  // Prefix and suffix cannot overlap, since "Level" contains no dot; a name that passed both tests
  // is long enough for this subtraction.
  std::string_view digits =
      fileName.substr(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return out;
  out.isLevel = true;
  out.number = engine::ParseInt(digits);
  return out;
}
