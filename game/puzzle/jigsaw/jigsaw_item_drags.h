#pragma once
// A general drag handle with an id: it reports presses, releases, clicks and drags to
// optional callbacks and, unless told not to move, follows the pointer held
// dragMoveOffsetY above it, optionally clamped to a corner. The position passed to the
// callbacks is the pointer's world position on the canvas; endDragCallback gets the
// handle's own world position.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"

class ItemDrags : public engine::Component,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  using IdCallback = std::function<void(int)>;
  using IdPosCallback = std::function<void(int, engine::Vector3)>;
  using EventCallback = std::function<void(engine::PointerEventData&)>;
  using IdEventCallback = std::function<void(int, engine::PointerEventData&)>;
  using PressHandler = std::function<void(bool)>;
  using IdPressHandler = std::function<void(int, bool)>;
  using PosCallback = std::function<void(engine::Vector3)>;

  int id = 0;
  engine::Ref<engine::Image> imgSelf;
  IdCallback BeginCallback;
  IdPosCallback dragNomoveCallback;
  IdPosCallback endDragCallback;
  IdPosCallback pointerDownCallback;
  IdPosCallback pointerUpCallback;
  EventCallback pointerEventDataDown, pointerEventDataUp, pointerEventDataDrag;
  IdEventCallback pointerEventDataDownId, pointerEventDataUpId, pointerEventDataDragId;
  PressHandler PressCallback;
  IdPressHandler pressCallBack;
  PosCallback clickCallback;
  engine::Vector3 initPos{0, 0, 0};
  engine::Vector3 PosClamp{0, 0, 0};  // zero: no clamp
  float dragMoveOffsetY = 200;
  bool isNomove = false;
  engine::Vector3 pointerDownPos{0, 0, 0};
  ENGINE_FIELDS(ItemDrags, id, PosClamp, dragMoveOffsetY, isNomove)

  void SetData(int newId, IdCallback beginCallback, IdPosCallback callback, float _dragMoveOffsetY);
  void SetPointerDown(int newId, IdPosCallback pointerDown);
  void SetPointerDown(EventCallback callback);
  void SetPointerDown(int newId, IdEventCallback callback);
  void SetDragNoMove(int newId, IdPosCallback dragCallback);
  void SetDrag(EventCallback dragCallback);
  void SetDrag(int newId, IdEventCallback dragCallback);
  void SetPointerUp(EventCallback callback);
  void SetPointerUp(int newId, IdEventCallback callback);
  void SetPointerUp(int newId, IdPosCallback pointerUp);
  void SetClick(PosCallback callback);
  void SetClamp(const engine::Vector3& target) { PosClamp = target; }
  void SetPress(PressHandler pointerDown);
  void SetPress(int newId, IdPressHandler callback);
  void SetNoMove() { isNomove = true; }
  void SetNoMove(int newId);
  void SetMove() { isNomove = false; }
  void SetMove(int newId);
  void InitPos();

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  engine::Vector3 PointerPosition(const engine::PointerEventData& e) const;
};
