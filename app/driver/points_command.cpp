// print-points: where the level's foods and shown drag-mode targets are drawn on the screen, so
// that a script can press and let go where a player would aim.
#include <cmath>

#include "app/driver/driver.h"
#include "app/driver/reference_pixels.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/obj_items.h"

namespace driver {
namespace {

// Where the item's picture is drawn, in the reference pixels that tapworld and drag take.
void PrintPoint(Driver& d, const char* what, size_t index, const ObjItems& item,
                const engine::Camera& camera) {
  const engine::Vector3 at = camera.WorldToScreenPoint(item.PictureCentre());
  const engine::Vector2 reference = ScreenToReference(at.x, at.y);
  d.out() << what << " " << index << " " << item.data.index << " " << std::lround(reference.x) << " "
          << std::lround(reference.y) << "\n";
}

void PrintPoints(Driver& d, const Args&) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw CommandError("print-points: no camera");
  const auto& foods = DataMgr::list_create_Foods;
  for (size_t i = 0; i < foods.size(); ++i)
    if (foods[i] && foods[i]->gameObject().activeInHierarchy()) PrintPoint(d, "food", i, *foods[i], *camera);
  const auto& targets = DataMgr::list_allDragModePutInTips;
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i] && targets[i]->gameObject().activeInHierarchy() && !targets[i]->isPutIn)
      PrintPoint(d, "target", i, *targets[i], *camera);
}

const bool registered = RegisterCommands({
    {"print-points", "",
     "prints where each food and each shown target is drawn, \"food|target INDEX KIND X Y\" in reference "
     "pixels",
     0, 0, PrintPoints},
});

}  // namespace
}  // namespace driver
