// Commands for the menu screens a tester drives: opening a screen that only a template opens,
// picking a drop-down option, a repeated store answer, the decoration editor's sticker moved
// and scaled as the drag panel does, and the decoration the top box shows.
#include <limits>

#include "app/driver/arguments.h"
#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "game/core/ui_manager.h"
#include "game/online/quarnel_listeners.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"

namespace driver {
namespace {

// The limit for DX and DY: a number within it fits a float, so the casts in StickerMove stay
// defined.
constexpr double kBig = std::numeric_limits<float>::max();

// Without a second word the screen opens as with "popup"; only "main" passes false to OpenUI. A
// misspelt canvas is refused before anything opens.
void Open(Driver& d, const Args& a) {
  if (a.size() == 2 && a[1] != "main" && a[1] != "popup")
    throw CommandError("usage: open SCREEN [main|popup]");
  // The size test comes first, so a[1] is read only when it was given.
  if (!UIManager::Instance()->OpenUI(a[0], nullptr, a.size() < 2 || a[1] == "popup"))
    throw CommandError("no screen named " + a[0]);
  d.Frames(1);
}

// The index comes first because the path takes all the words after it.
void Choose(Driver& d, const Args& a) {
  const std::string path = Joined(a, 1);
  auto* dropdown = FindObject(path).GetComponent<engine::Dropdown>();
  if (!dropdown) throw CommandError(path + " is not a drop-down");
  const int index = Count(a[0], "an option index");
  // Options count from 0: with three options, index 2 is the last one taken and 3 is refused.
  if (index >= static_cast<int>(dropdown->options.size()))
    throw CommandError("no option " + a[0] + " in " + path);
  dropdown->SetValue(index);
  d.Frames(1);
}

// Calls the listener directly instead of starting a payment. The product ID is passed on as typed,
// so a script can name one that was never bought.
void PayRepeat(Driver& d, const Args& a) {
  auto listener = QuarnelSDK::OnPayListener::instance();
  if (!listener) throw CommandError("no payment was made");
  listener->onPayed("repeat", a[0]);
  d.Frames(1);
}

void StickerMove(Driver& d, const Args& a) {
  UIGame* game = UIGame::Current();
  // Each link is tested before the next is followed, so no game, no top box and an undecorated box
  // all end as null and share one error.
  BoxChangeColor* deco = game && game->curTopBox ? game->curTopBox->boxChangeColor.get() : nullptr;
  if (!deco || !deco->curSelectSpriteItem) throw CommandError("no sticker is being placed");
  engine::Transform& t = deco->curSelectSpriteItem->transform();
  // All three numbers are parsed before the transform is touched, so a bad SCALE leaves the
  // sticker where it was.
  const auto dx = static_cast<float>(NumberIn(a[0], -kBig, kBig, "a distance"));
  const auto dy = static_cast<float>(NumberIn(a[1], -kBig, kBig, "a distance"));
  const auto s = static_cast<float>(NumberIn(a[2], 0.01, 100, "a scale factor"));
  // Both changes are relative and add up over repeated commands: a sticker at x 1 and scale 0.5,
  // given DX 2 and SCALE 2, ends at x 3 and scale 1. The z offset is 0, so its depth stays.
  t.SetLocalPosition(t.localPosition() + engine::Vector3{dx, dy, 0});
  t.SetLocalScale(t.localScale() * s);
  // Set before the frame runs, so code that reads the flag in that frame already finds the new
  // position and scale.
  deco->isMoveCurSelectSpriteItem = true;
  d.Frames(1);
}

std::string Words(const engine::Vector3& v) {
  return engine::ToText(v.x) + " " + engine::ToText(v.y) + " " + engine::ToText(v.z);
}

// Joins the names with "|" in slot order. An empty slot keeps its place, as in "red|none"; a
// missing renderer and one without materials both give a plain "none".
std::string MaterialNames(const engine::Ref<engine::MeshRenderer>& renderer) {
  if (!renderer) return "none";
  std::string names;
  for (const auto& material : renderer->materials)
    names += (names.empty() ? "" : "|") + (material ? material->name : std::string("none"));
  return names.empty() ? "none" : names;
}

// The first line names the top box's model and the materials of its lid and body; each further
// line is one sticker on the lid (the template sticker aside).
void PrintTopBox(Driver& d, const Args&) {
  UIGame* game = UIGame::Current();
  ObjItems* box = game ? game->curTopBox.get() : nullptr;
  if (!box) throw CommandError("there is no top box");
  d.out() << "box " << engine::ToText(box->data.index);
  BoxChangeColor* deco = box->boxChangeColor.get();
  // The line is finished here, as in "box 3 undecorated", and no sticker lines follow.
  if (!deco) {
    d.out() << " undecorated\n";
    return;
  }
  d.out() << " lid " << MaterialNames(deco->TopMeshRenderer) << " body "
          << MaterialNames(deco->bodyMeshRenderer) << "\n";
  if (!deco->spriteParent) return;
  for (engine::Transform* child : deco->spriteParent->children()) {
    // The template sticker shares the parent with the placed ones, so it is told apart by its
    // transform's address. activeSelf reads the child's own flag, so stickers are still listed
    // while a parent is hidden.
    if ((deco->spriteItem && child == &deco->spriteItem->transform()) || !child->gameObject().activeSelf())
      continue;
    // A child without a renderer or sprite still gets its line, with "none" as the name.
    auto* sticker = child->gameObject().GetComponent<engine::SpriteRenderer>();
    d.out() << "sticker " << (sticker && sticker->sprite ? sticker->sprite->name : std::string("none"))
            << " at " << Words(child->localPosition()) << " scale " << Words(child->localScale()) << "\n";
  }
}

// The two numbers are the least and the most arguments a command takes; the handlers rely on them
// when they index a[0] to a[2] unchecked.
const bool registered = RegisterCommands({
    {"open", "SCREEN [main|popup]", "opens a screen by name (pop-up canvas unless main)", 1, 2, Open},
    {"choose", "INDEX PATH", "picks option INDEX of the drop-down at PATH", 2, kAnyCount, Choose},
    {"pay-repeat", "PRODUCT_ID", "the newest payment's store answers success again", 1, 1, PayRepeat},
    {"sticker-move", "DX DY SCALE", "moves and scales the sticker being placed on the top box's lid", 3, 3,
     StickerMove},
    {"print-top-box", "", "prints the top box's model, lid and body materials, and its stickers", 0, 0,
     PrintTopBox},
});

}  // namespace
}  // namespace driver
