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

}  // namespace engine
