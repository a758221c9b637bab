/*
 * Rebuilds the line from DataMgr::adid on each call and touches the label only when its text would
 * change.
 */
#include "game/menus/adid_line.h"

#include "game/core/data_mgr.h"

namespace adid_line {

std::string Text() {
  const std::string id = DataMgr::adid.Get();
  return id.empty() ? kPending : "ADID:" + id;
}

bool Show(engine::Text* text) {
  const std::string line = Text();
  if (text && text->text != line) text->text = line;
  return line != kPending;
}

}  // namespace adid_line
