// Anchored placement of canvas elements and its inverse for widgets that follow a finger.
#include "platform/ui/UiRect.h"

namespace platform {

void UiRect::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

CanvasRect UiRect::PlaceIn(const CanvasRect& parent) const {
    glm::vec2 anchorLo = parent.min + parent.size() * anchorMin;
    glm::vec2 anchorHi = parent.min + parent.size() * anchorMax;
    // With the anchors together the span is zero and sizeDelta is the whole size. In a parent 200
    // wide, anchors and pivot at 0.5 with sizeDelta 100 give 50 to 150.
    glm::vec2 size = anchorHi - anchorLo + sizeDelta;
    glm::vec2 pivotPoint = anchorLo + (anchorHi - anchorLo) * pivot + anchoredPosition;
    glm::vec2 min = pivotPoint - size * pivot;
    return {min, min + size};
}

glm::vec2 UiRect::AnchoredPositionAt(glm::vec2 screenPoint) const {
    // Undoes the layout's pixel mapping first; subtracting the anchors' reference point then
    // leaves just the offset that PlaceIn adds.
    glm::vec2 local = (screenPoint - parentOrigin_) / parentPixelsPerUnit_;
    glm::vec2 anchorLo = parentRect_.min + parentRect_.size() * anchorMin;
    glm::vec2 anchorHi = parentRect_.min + parentRect_.size() * anchorMax;
    return local - (anchorLo + (anchorHi - anchorLo) * pivot);
}

}  // namespace platform
