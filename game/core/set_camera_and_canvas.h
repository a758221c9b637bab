#pragma once
// The canvas rule for narrow and wide screens: from an aspect of 0.59 (width / height) up,
// both canvases match the height, below it the width.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_scaler.h"

class SetCameraAndCanvas : public engine::Component {
 public:
  engine::Ref<engine::CanvasScaler> canvas;
  engine::Ref<engine::CanvasScaler> popCanvas;
  ENGINE_FIELDS(SetCameraAndCanvas, canvas, popCanvas)

  void Start() override;
};
