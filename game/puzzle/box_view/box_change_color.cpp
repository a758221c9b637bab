/*
 * Dresses a box model from the decoration saved in DataMgr::playerData under the box's index. A
 * colour leads to a table row, the row to material names, and the names to the materials of a
 * renderer; a sticker is a copy of the template, put under the lid's sticker parent. A box with no
 * saved entry is left as it stands. The sticker added for placing is kept in curSelectSpriteItem,
 * through which the drag panel moves it.
 */
#include "game/puzzle/box_view/box_change_color.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "game/core/data_mgr.h"
#include "game/core/tool.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/color_materials_config.h"

ENGINE_REGISTER_COMPONENT(BoxChangeColor);

using engine::Vector3;

std::vector<std::string> BoxChangeColor::GetMaterialsName(const std::string& text) {
  // "A|B" gives two names, and their order becomes the order of the material slots.
  return Tool::GetStringSplit(text, {"|"});
}

std::vector<std::shared_ptr<engine::Material>> BoxChangeColor::GetMaterial(
    const std::vector<std::string>& names) {
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (const std::string& name : names)
    materials.push_back(engine::Resources::Load<engine::Material>(kMaterialFolder + name));
  return materials;
}

std::shared_ptr<engine::Sprite> BoxChangeColor::GetSprite(int number) {
  return engine::Resources::Load<engine::Sprite>(kStickerFolder + engine::ToText(number));
}

void BoxChangeColor::SetColor(const ItemsData& _itemdata) {
  auto entry = DataMgr::playerData.dic_boxColor.find(_itemdata.index);
  if (entry == DataMgr::playerData.dic_boxColor.end()) return;
  std::vector<std::string> lid, body;
  auto namesOf = [](double colour) {
    // A colour without a table row gives no names, and an empty list leaves that renderer's
    // materials alone.
    const Class_ColorMaterialsConfig* row = ColorMaterialsConfig::list.Find(colour);
    return row ? GetMaterialsName(row->materialsNames) : std::vector<std::string>{};
  };
  // Later entries win, separately for lid and body: (3, -1), (-1, 5), (7, -1) ends with lid colour
  // 7 and body colour 5.
  for (const auto& [lidColour, bodyColour] : entry->second) {
    if (lidColour != -1) lid = namesOf(lidColour);
    if (bodyColour != -1) body = namesOf(bodyColour);
  }
  if (!lid.empty() && TopMeshRenderer) TopMeshRenderer->materials = GetMaterial(lid);
  if (!body.empty() && bodyMeshRenderer) bodyMeshRenderer->materials = GetMaterial(body);
}

engine::Transform* BoxChangeColor::GetspriteItem() const {
  return spriteItem ? &spriteItem->transform() : nullptr;
}

engine::SpriteRenderer* BoxChangeColor::AddSticker(const BoxSpriteData& saved) {
  if (!spriteItem || !spriteParent) return nullptr;
  engine::GameObject* copy = engine::Instantiate(spriteItem->gameObject(), spriteParent.get());
  auto* sticker = copy->GetComponent<engine::SpriteRenderer>();
  sticker->sprite = GetSprite(saved.spriteIndex);
  // Index -1 takes its pose from the template; any other index uses the saved position and scale.
  if (saved.spriteIndex == -1) {
    copy->transform().SetLocalPosition(spriteItem->transform().localPosition());
    copy->transform().SetLocalScale(spriteItem->transform().localScale());
  } else {
    copy->transform().SetLocalPosition({saved.Pos.x, saved.Pos.y, saved.Pos.z});
    copy->transform().SetLocalScale({saved.SclaePos.x, saved.SclaePos.y, saved.SclaePos.z});
  }
  return sticker;
}

void BoxChangeColor::SetSprite(const ItemsData& _itemdata, bool isActiveAll) {
  auto entry = DataMgr::playerData.dic_boxSprite.find(_itemdata.index);
  if (entry == DataMgr::playerData.dic_boxSprite.end()) return;
  // Old copies go first, or a second call would double the stickers. The template is spared
  // because AddSticker clones it.
  if (isActiveAll) {
    if (spriteParent)
      for (engine::Transform* child : spriteParent->children())
        if (!spriteItem || child != &spriteItem->transform()) engine::DestroyImmediate(&child->gameObject());
    for (const BoxSpriteData& saved : entry->second)
      if (engine::SpriteRenderer* sticker = AddSticker(saved)) sticker->gameObject().SetActive(true);
    return;
  }
  // back() below needs at least one element.
  if (entry->second.empty()) return;
  engine::SpriteRenderer* sticker = AddSticker(entry->second.back());
  if (!sticker) return;
  curSelectSpriteItem = sticker;
  UIGame* game = UIGame::Current();
  // The flag is cleared on the top box's decoration, where the drag panel sets it; that need not
  // be this component.
  if (game && game->curTopBox && game->curTopBox->boxChangeColor)
    game->curTopBox->boxChangeColor->isMoveCurSelectSpriteItem = false;
  sticker->gameObject().SetActive(true);
}
