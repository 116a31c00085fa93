// Laying out the canvases, hit testing in reverse draw order, and painting in draw order.
#include "platform/ui/UiLayout.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiWorldButton.h"

#include <algorithm>
#include <typeinfo>

namespace platform {

namespace {

// Turns the canvases' object trees into one flat list of nodes, then answers pointer and drawing
// queries from that list. Build picks and sorts the root canvases and calls Visit on each, which
// works out an object's place, alpha and clip from its parent's Frame, appends a node and recurses
// into the children. Children sit after their parent, so Paint walks the list forwards and HitTest
// backwards. Graphics share one array that nodes index by range. Queries read the last Build,
// whose raw pointers hold only while those objects live.
bool HasCanvasAbove(const SceneObject& object) {
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return true;
    return false;
}

// A canvas inside another that is laid out as one of its own.
const Canvas* SortsOnItsOwn(const SceneObject& object) {
    const Canvas* c = object.GetComponent<Canvas>();
    // Must agree with Build's choice of roots: a nested canvas skipped by Visit is one that Build
    // lays out itself, otherwise it would appear twice or not at all.
    return c && c->enabled() && c->overrideSorting ? c : nullptr;
}

// Puts the corners back in order, since a negative scale swaps them and Contains needs min below
// max.
CanvasRect Normalised(glm::vec2 a, glm::vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

// What a component is to the canvas, worked out once per type: a dynamic_cast per component per frame
// was most of the cost of a busy screen.
enum Kind : uint32_t {
    // Bits rather than plain values, because one component can be several things: a toggle is a
    // handler and a selectable too.
    kRect = 1u << 0,
    kGraphic = 1u << 1,
    kAlphaGroup = 1u << 2,
    kClip = 1u << 3,
    kHandler = 1u << 4,
    kSelectable = 1u << 5,
    kToggle = 1u << 6,
    kWorldButton = 1u << 7,
};

// Looks the dynamic type up in a per-thread list and runs the casts only on a miss. Types of no
// interest are stored as 0, so they are not cast again either. The component must not be null.
uint32_t KindOf(Component* c) {
    struct Known {
        const std::type_info* type;
        uint32_t kind;
    };
    static thread_local std::vector<Known> known;
    const std::type_info* type = &typeid(*c);
    for (const Known& k : known)
        if (k.type == type) return k.kind;
    uint32_t kind = 0;
    if (dynamic_cast<UiRect*>(c)) kind |= kRect;
    if (dynamic_cast<UiGraphic*>(c)) kind |= kGraphic;
    if (dynamic_cast<UiAlphaGroup*>(c)) kind |= kAlphaGroup;
    if (dynamic_cast<UiClip*>(c)) kind |= kClip;
    if (dynamic_cast<UiPointerHandler*>(c)) kind |= kHandler;
    if (dynamic_cast<UiSelectable*>(c)) kind |= kSelectable;
    if (dynamic_cast<UiToggle*>(c)) kind |= kToggle;
    if (dynamic_cast<UiWorldButton*>(c)) kind |= kWorldButton;
    known.push_back({type, kind});
    return kind;
}

}  // namespace

void UiLayout::Build(const Engine& engine, const WorldToScreen& project) {
    Build(engine.FindObjectsOfType<Canvas>(), project);
}

void UiLayout::Build(const std::vector<Canvas*>& candidates, const WorldToScreen& project) {
    // Kept for Visit, which reads it only while this call runs; the caller's function need not
    // outlive Build.
    project_ = &project;
    nodes_.clear();
    graphics_.clear();
    tints_.clear();
    hidden_.clear();
    primaryScale_ = 1.0f;

    // A canvas inside another is part of the outer one's tree, unless it sorts on its own. Ties in sort
    // order go by creation order.
    std::vector<Canvas*> canvases;
    for (Canvas* c : candidates)
        if (c->isActiveAndEnabled() && (c->overrideSorting || !HasCanvasAbove(c->gameObject())))
            canvases.push_back(c);
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        return a->gameObject().id() < b->gameObject().id();
    });
    for (auto* c : canvases)
        if (c->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            primaryScale_ = c->scaleFactor();
            break;
        }

    for (Canvas* canvas : canvases) {
        float scale = canvas->scaleFactor();
        // A root starts afresh with full alpha, no clip and no parent, so a nested canvas that
        // sorts on its own takes nothing from the groups or clips around it.
        Frame frame{-1, {}, glm::vec2(0.0f), glm::vec2(scale), 1.0f, true, true, false, {}};
        if (canvas->renderMode == CanvasRenderMode::ScreenSpaceOverlay) {
            frame.parentRect = {glm::vec2(0.0f), canvas->size()};
        } else {
            std::optional<glm::vec2> at;
            if (project) at = project(canvas->transform().position());
            if (!at) continue;
            const UiRect* rect = canvas->gameObject().GetComponent<UiRect>();
            glm::vec2 size = rect ? rect->sizeDelta : canvas->referenceResolution;
            glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
            frame.origin = *at;
            // Canvas unit (0, 0) is the pivot and lands on the projected point: a 200 by 100
            // canvas with a centred pivot spans (-100, -50) to (100, 50).
            frame.parentRect = {-size * pivot, size * (1.0f - pivot)};
        }
        Visit(canvas->gameObject(), *canvas, frame, true);
    }
}

void UiLayout::Visit(SceneObject& object, const Canvas& canvas, const Frame& frame, bool root) {
    UiRect* rect = nullptr;
    UiWorldButton* worldButton = nullptr;
    UiPointerHandler* handler = nullptr;
    bool clips = false;
    float alpha = frame.alpha;
    bool blocks = frame.blocksRaycasts;
    bool interactable = frame.interactable;
    float pressedScale = 1.0f;
    uint32_t firstGraphic = static_cast<uint32_t>(graphics_.size());
    UiSelectable* selectables[4];
    size_t selectableCount = 0;

    for (auto& owned : object.components()) {
        Component* c = owned.get();
        uint32_t kind = KindOf(c);
        // Taken before the enabled check, so a disabled rect still places its object; the first
        // one wins.
        if (kind & kRect) {
            if (!rect) rect = static_cast<UiRect*>(c);
            continue;
        }
        if (!kind || !c->enabled()) continue;
        if (kind & kGraphic) {
            graphics_.push_back(static_cast<UiGraphic*>(c));
        } else if (kind & kAlphaGroup) {
            auto* group = static_cast<UiAlphaGroup*>(c);
            float a = std::clamp(group->alpha, 0.0f, 1.0f);
            // Starting over lets a branch stay visible inside a faded one: under a parent at 0.5,
            // a group of 0.5 gives 0.25, or 0.5 if it ignores its parents.
            if (group->ignoreParentGroups) {
                alpha = a;
                blocks = group->blocksRaycasts;
                interactable = group->interactable;
            } else {
                alpha *= a;
                blocks = blocks && group->blocksRaycasts;
                interactable = interactable && group->interactable;
            }
        } else if (kind & kClip) {
            clips = true;
        } else if (kind & kHandler) {
            if (!handler) handler = static_cast<UiPointerHandler*>(c);
            if (kind & kSelectable) {
                auto* s = static_cast<UiSelectable*>(c);
                // Only the first four selectables on an object can tint; later ones still add
                // their pressed scale.
                if (selectableCount < std::size(selectables)) selectables[selectableCount++] = s;
                if (s->pressed()) pressedScale *= s->pressedScale;
                if (kind & kToggle)
                    if (auto* t = static_cast<UiToggle*>(s); !t->isOn())
                        if (UiGraphic* tick = t->graphic.Get()) hidden_.insert(tick);
                if ((kind & kWorldButton) && !worldButton) worldButton = static_cast<UiWorldButton*>(s);
            }
        }
    }

    // A control tints its target graphic, by default the first one on its own object.
    for (size_t i = 0; i < selectableCount; ++i) {
        // Done after the component loop, so an alpha group counts wherever it stands among the
        // components. If two controls share a target, the later tint replaces the earlier.
        UiGraphic* target = selectables[i]->targetGraphic.Get();
        if (!target && graphics_.size() > firstGraphic) target = graphics_[firstGraphic];
        if (target) tints_[target] = selectables[i]->StateTint(selectables[i]->interactable && interactable);
    }

    // Where it sits, in the canvas units of this branch.
    CanvasRect local = frame.parentRect;
    glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
    if (worldButton && !root) {
        std::optional<glm::vec2> at;
        if (*project_) at = (*project_)(worldButton->WorldPoint());
        if (!at) {
            // Drops the graphics just collected, as no node will own them. Returning here leaves
            // out the children too.
            graphics_.resize(firstGraphic);
            return;  // off screen: neither drawn nor hit
        }
        glm::vec2 size = rect ? rect->sizeDelta : glm::vec2(100.0f);
        // Back from pixels to this branch's units: with origin 0 and 2 pixels per unit, pixel
        // (400, 300) becomes (200, 150), and a centred 100 by 100 button spans (150, 100) to (250,
        // 200).
        glm::vec2 p = (*at - frame.origin) / frame.pixelsPerUnit;
        local = {p - size * pivot, p - size * pivot + size};
    } else if (rect && !root) {
        local = rect->PlaceIn(frame.parentRect);
    }

    // Its own scale (a squash on press) works about its pivot and carries down to its children.
    glm::vec2 scale = glm::vec2(object.transform().localScale()) * pressedScale;
    glm::vec2 pivotPoint = local.min + local.size() * pivot;
    // Shifts the origin so that the pivot keeps its pixel. With origin 0, 2 pixels per unit, pivot
    // at 100 and scale 0.9, the origin becomes 20 and the units 1.8 pixels: 20 + 180 is still 200.
    glm::vec2 origin = frame.origin + pivotPoint * frame.pixelsPerUnit * (1.0f - scale);
    glm::vec2 pixelsPerUnit = frame.pixelsPerUnit * scale;
    CanvasRect box = Normalised(origin + local.min * pixelsPerUnit, origin + local.max * pixelsPerUnit);

    if (rect) {
        rect->screenRect_ = box;
        rect->parentRect_ = frame.parentRect;
        rect->parentOrigin_ = frame.origin;
        rect->parentPixelsPerUnit_ = frame.pixelsPerUnit;
        rect->laidOut_ = true;
    }

    int index = static_cast<int>(nodes_.size());
    Node node;
    node.object = &object;
    node.rect = rect;
    node.canvas = &canvas;
    node.parent = frame.parent;
    node.box = box;
    node.pixelsPerUnit = pixelsPerUnit;
    node.alpha = alpha;
    node.blocksRaycasts = blocks;
    node.clipsChildren = clips;
    node.clipped = frame.clipped || clips;
    // Already cut by every clip above, so HitTest needs to check just this one rectangle. Without
    // any clip it holds the box, and `clipped` says not to apply it.
    node.clip = frame.clipped ? (clips ? frame.clip.Intersect(box) : frame.clip) : box;
    node.firstGraphic = firstGraphic;
    node.graphicCount = static_cast<uint32_t>(graphics_.size()) - firstGraphic;
    node.handler = handler;
    nodes_.push_back(node);

    Frame inner{index, local, origin, pixelsPerUnit, alpha, blocks, interactable, node.clipped, node.clip};
    for (SceneObject* child : object.children())
        if (child->activeSelf() && !child->IsDestroyed() && !SortsOnItsOwn(*child))
            Visit(*child, canvas, inner, false);
    // Goes through the index, because the recursion may have grown the vector and moved its nodes.
    nodes_[index].end = static_cast<int>(nodes_.size());
}

// A handler catches anywhere in its box, even with no graphic. Alpha is not looked at: an
// invisible element still takes the pointer unless its group stops blocking raycasts.
int UiLayout::HitTest(glm::vec2 pixel) const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const Node& n = nodes_[i];
        if (!n.blocksRaycasts || !n.box.Contains(pixel) || (n.clipped && !n.clip.Contains(pixel))) continue;
        if (n.handler) return i;
        for (uint32_t g = n.firstGraphic; g < n.firstGraphic + n.graphicCount; ++g) {
            const UiGraphic* graphic = graphics_[g];
            if (graphic->raycastTarget && !Hidden(graphic) && graphic->Hit(pixel, n.box)) return i;
        }
    }
    return -1;
}

// Unlike HitTest, this wants a graphic that catches pointers, so a bare handler does not count,
// and fully transparent elements are passed over.
int UiLayout::TopBackdrop() const {
    for (int i = static_cast<int>(nodes_.size()) - 1; i >= 0; --i) {
        const Node& n = nodes_[i];
        if (!n.blocksRaycasts || n.alpha <= 0.0f) continue;
        int root = i;
        while (nodes_[root].parent >= 0) root = nodes_[root].parent;
        const CanvasRect& whole = nodes_[root].box;
        constexpr float kSlack = 1.0f;  // pixels of rounding at the window's edges
        if (n.box.min.x > whole.min.x + kSlack || n.box.min.y > whole.min.y + kSlack ||
            n.box.max.x < whole.max.x - kSlack || n.box.max.y < whole.max.y - kSlack)
            continue;
        for (uint32_t g = n.firstGraphic; g < n.firstGraphic + n.graphicCount; ++g)
            if (graphics_[g]->raycastTarget && !Hidden(graphics_[g])) return i;
    }
    return -1;
}

// HitTest may return a label or icon without a handler; climbing the parents finds the button that
// holds it. Passing -1 gives -1.
int UiLayout::HandlerNode(int node) const {
    for (int i = node; i >= 0; i = nodes_[i].parent)
        if (nodes_[i].handler) return i;
    return -1;
}

// A linear search; -1 also means the object was left out of the last Build, for instance as
// inactive.
int UiLayout::NodeOf(const SceneObject& object) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].object == &object) return static_cast<int>(i);
    return -1;
}

void UiLayout::Paint(CanvasDrawer& drawer) const {
    std::vector<int> clipEnds;
    for (int i = 0; i < static_cast<int>(nodes_.size()); ++i) {
        // A clip whose subtree ends at 7 is popped before node 7 is drawn. Nested clips may end at
        // the same node, hence the loop.
        while (!clipEnds.empty() && i >= clipEnds.back()) {
            drawer.PopClip();
            clipEnds.pop_back();
        }
        const Node& n = nodes_[i];
        // Comes before the alpha check, since a child that ignores its parent groups can be
        // visible under a transparent clip and still needs cutting.
        if (n.clipsChildren) {
            drawer.PushClip(n.clip);
            clipEnds.push_back(n.end);
        }
        if (n.alpha <= 0.0f) continue;
        for (uint32_t g = n.firstGraphic; g < n.firstGraphic + n.graphicCount; ++g) {
            const UiGraphic* graphic = graphics_[g];
            if (Hidden(graphic)) continue;
            UiPaint paint{n.box, n.pixelsPerUnit, glm::vec4(1.0f, 1.0f, 1.0f, n.alpha)};
            if (auto it = tints_.find(graphic); it != tints_.end()) paint.tint *= it->second;
            graphic->Paint(drawer, paint);
        }
    }
    // Clips that reach the end of the list have no later node to pop them, so pushes and pops are
    // balanced here.
    for (size_t k = 0; k < clipEnds.size(); ++k) drawer.PopClip();
}

}  // namespace platform
