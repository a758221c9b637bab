// Commands for the menu screens a tester drives:
//   open SCREEN [main|popup]     opens a screen by name (the ones only a template opens, too)
//   choose PATH INDEX            picks option INDEX of the drop-down at PATH, as a player would
//   pay-repeat PRODUCT_ID        the store answers the newest payment again with success
//   sticker-move DX DY SCALE     the top box's sticker being placed moved by (DX, DY) on the lid
//                                and scaled by SCALE, as the drag panel does
#include "app/driver/driver.h"
#include "app/driver/inspect.h"
#include "engine/core/text.h"
#include "engine/ui/dropdown.h"
#include "game/core/ui_manager.h"
#include "game/online/quarnel_listeners.h"
#include "game/puzzle/box_change_color.h"
#include "game/puzzle/obj_items.h"
#include "game/puzzle/ui_game.h"

namespace driver {
namespace {

double Number(const std::string& word) {
  const auto n = engine::ParseDouble(word);
  if (!n) throw CommandError("expected a number, not \"" + word + "\"");
  return *n;
}

const bool registered = [] {
  RegisterCommand("open", [](Driver& d, const std::vector<std::string>& a) {
    if (a.empty() || a.size() > 2 || (a.size() == 2 && a[1] != "main" && a[1] != "popup"))
      throw CommandError("usage: open SCREEN [main|popup]");
    if (!UIManager::Instance()->OpenUI(a[0], nullptr, a.size() < 2 || a[1] == "popup"))
      throw CommandError("no screen named " + a[0]);
    d.Frames(1);
  });
  RegisterCommand("choose", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 2) throw CommandError("usage: choose PATH INDEX");
    auto* dropdown = FindObject(a[0]).GetComponent<engine::Dropdown>();
    if (!dropdown) throw CommandError(a[0] + " is not a drop-down");
    const int index = static_cast<int>(Number(a[1]));
    if (index < 0 || index >= static_cast<int>(dropdown->options.size()))
      throw CommandError("no option " + a[1] + " in " + a[0]);
    dropdown->SetValue(index);
    d.Frames(1);
  });
  RegisterCommand("pay-repeat", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 1) throw CommandError("usage: pay-repeat PRODUCT_ID");
    auto listener = QuarnelSDK::OnPayListener::instance();
    if (!listener) throw CommandError("no payment was made");
    listener->onPayed("repeat", a[0]);
    d.Frames(1);
  });
  RegisterCommand("sticker-move", [](Driver& d, const std::vector<std::string>& a) {
    if (a.size() != 3) throw CommandError("usage: sticker-move DX DY SCALE");
    UIGame* game = UIGame::Current();
    BoxChangeColor* deco = game && game->curTopBox ? game->curTopBox->boxChangeColor.get() : nullptr;
    if (!deco || !deco->curSelectSpriteItem) throw CommandError("no sticker is being placed");
    engine::Transform& t = deco->curSelectSpriteItem->transform();
    const float dx = static_cast<float>(Number(a[0])), dy = static_cast<float>(Number(a[1]));
    const float s = static_cast<float>(Number(a[2]));
    t.SetLocalPosition(t.localPosition() + engine::Vector3{dx, dy, 0});
    t.SetLocalScale(t.localScale() * s);
    deco->isMoveCurSelectSpriteItem = true;
    d.Frames(1);
  });
  return true;
}();

}  // namespace
}  // namespace driver
