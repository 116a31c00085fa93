// One frame of every active canvas, laid out: each element's rectangle in pixels, its alpha and pointer
// rules, in draw order (canvases by sort order, then the tree depth-first). Drawing and pointers both
// read it, so what a player sees is what a tap hits.
#pragma once

#include "platform/ui/CanvasDrawer.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class Engine;
class SceneObject;
class Canvas;
class UiRect;
class UiGraphic;
class UiPointerHandler;

// Screen pixel of a world point, or nothing when the camera cannot see it (behind it). The renderer
// gives the game camera's; tests give their own.
using WorldToScreen = std::function<std::optional<glm::vec2>(const glm::vec3&)>;

class UiLayout {
  public:
    struct Node {
        SceneObject* object = nullptr;
        UiRect* rect = nullptr;  // null for a plain object, which fills its parent
        const Canvas* canvas = nullptr;
        int parent = -1;  // -1 at a canvas's root
        int end = 0;      // one past the last node of its subtree
        CanvasRect box;   // pixels
        glm::vec2 pixelsPerUnit{1.0f};
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        bool clipsChildren = false;
        bool clipped = false;  // `clip` applies
        CanvasRect clip;
        uint32_t firstGraphic = 0, graphicCount = 0;
        UiPointerHandler* handler = nullptr;  // the first enabled one on this object
    };

    // Lays out these canvases (the enabled ones on active objects that sit in no other canvas).
    void Build(const std::vector<Canvas*>& canvases, const WorldToScreen& project);
    // The same for every canvas of the engine, found by a search of the scene tree.
    void Build(const Engine& engine, const WorldToScreen& project);

    const std::vector<Node>& nodes() const { return nodes_; }
    // The topmost element at this pixel that takes pointers, or -1.
    int HitTest(glm::vec2 pixel) const;
    // The node at or above `node` whose handler takes its pointers, or -1.
    int HandlerNode(int node) const;
    int NodeOf(const SceneObject& object) const;
    // The topmost element whose own graphic catches taps across the whole of its canvas (a panel's shade
    // over the play screen), or -1: what is drawn after it is the panel on top.
    int TopBackdrop() const;
    // Screen pixels per canvas unit of the lowest overlay canvas (1 without one).
    float primaryScale() const { return primaryScale_; }

    void Paint(CanvasDrawer& drawer) const;

  private:
    struct Frame {
        int parent;
        CanvasRect parentRect;  // canvas units
        glm::vec2 origin;       // pixel of canvas unit (0, 0) in this branch
        glm::vec2 pixelsPerUnit;
        float alpha;
        bool blocksRaycasts;
        bool interactable;  // no alpha group above forbids it
        bool clipped;
        CanvasRect clip;
    };
    void Visit(SceneObject& object, const Canvas& canvas, const Frame& frame, bool root);
    bool Hidden(const UiGraphic* g) const { return hidden_.count(g) != 0; }

    const WorldToScreen* project_ = nullptr;
    std::vector<Node> nodes_;
    std::vector<UiGraphic*> graphics_;
    std::unordered_map<const UiGraphic*, glm::vec4> tints_;  // from the controls they belong to
    std::unordered_set<const UiGraphic*> hidden_;            // the ticks of toggles that are off
    float primaryScale_ = 1.0f;
};

}  // namespace platform
