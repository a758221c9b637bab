#pragma once
// The decoration of a box model that the player may colour: the body and lid renderers whose
// material slots the saved colours replace, and the lid's sticker parent with its template.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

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
  bool WantsFrameUpdates() const override { return false; }
};
