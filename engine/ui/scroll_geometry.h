#pragma once
// Where a scrolled content lies against its viewport: the geometry every scrolling view shares.
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The content's corners in the viewport's local space; on an axis where the content is smaller
// than the viewport it counts as viewport-sized, grown around the content's pivot.
Rect ContentBoundsInView(RectTransform& content, const RectTransform& view);

// The move that brings `content`, shifted by `delta`, back inside `view` on the axes that scroll
// (zero where it already is).
Vector2 OffsetIntoView(const Rect& content, const Rect& view, Vector2 delta, bool horizontal, bool vertical);

// How far content dragged `over` past its edge appears to move: less the further it goes.
float RubberDelta(float over, float viewSize);

// Where content dragged to `position`, which lies `offset` outside the view (OffsetIntoView),
// is put: back at the edge, or with `elastic` out past it by the rubber band.
Vector2 DragPosition(Vector2 position, Vector2 offset, const Rect& view, bool elastic);

// Where a scroll wheel's `scrollDelta` (y up) moves content standing at `from`, by
// `sensitivity` units a step: a view that scrolls on one axis only takes the larger of the
// wheel's two axes on it; with `clamped` the content stops at its edges.
Vector2 WheelScrollPosition(Vector2 from, Vector2 scrollDelta, float sensitivity, const Rect& content,
                            const Rect& view, bool horizontal, bool vertical, bool clamped);

// How far along its scroll range content stands on `axis` (0 x, 1 y): 0 at the start (left,
// bottom), 1 at the end; content no larger than the view reads 1 when the view's edge lies
// past the content's, else 0.
float NormalizedPosition(const Rect& content, const Rect& view, int axis);

// How far content must move on `axis` to stand at normalised position `value`.
float ShiftToNormalizedPosition(const Rect& content, const Rect& view, float value, int axis);

}  // namespace engine
