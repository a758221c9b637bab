#pragma once
// The decoration of a box model that the player may colour: the body and lid renderers whose
// material slots the saved colours replace, and the lid's sticker parent with its template.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/player_data.h"
#include "game/puzzle/levels/items_data.h"

namespace engine {
class Material;
class Sprite;
}  // namespace engine

class BoxChangeColor : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> bodyMeshRenderer;
  engine::Ref<engine::MeshRenderer> TopMeshRenderer;
  engine::Ref<engine::Transform> spriteParent;
  engine::Ref<engine::SpriteRenderer> spriteItem;  // the sticker template
  engine::Ref<engine::SpriteRenderer> curSelectSpriteItem;
  int curSelectSpriteItemIndex = -1;
  bool isMoveCurSelectSpriteItem = false;

  ENGINE_FIELDS(BoxChangeColor, bodyMeshRenderer, TopMeshRenderer, spriteParent, spriteItem,
                curSelectSpriteItem, curSelectSpriteItemIndex, isMoveCurSelectSpriteItem)

  static constexpr const char* kMaterialFolder = "Prefabs/Model/Materials/";
  static constexpr const char* kStickerFolder = "Image/DiyTop/";

  // The saved lid and body colours of the box model `_itemdata.index`; -1 keeps a part's own.
  void SetColor(const ItemsData& _itemdata);
  // isActiveAll: every saved sticker rebuilt on the lid. Otherwise the last saved sticker is
  // added as the one being placed (the decoration screen has just appended it).
  void SetSprite(const ItemsData& _itemdata, bool isActiveAll);
  // The template's transform: the default pose of a new sticker.
  engine::Transform* GetspriteItem() const;

 private:
  static std::vector<std::string> GetMaterialsName(const std::string& text);
  static std::vector<std::shared_ptr<engine::Material>> GetMaterial(const std::vector<std::string>& names);
  static std::shared_ptr<engine::Sprite> GetSprite(int number);
  engine::SpriteRenderer* AddSticker(const BoxSpriteData& saved);
};
