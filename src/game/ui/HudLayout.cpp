// The play screen's top band at every window size.
#include "ui/HudLayout.h"

#include "core/GuideDog.h"
#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace tabby {

HudLayout::Authored HudLayout::Remember(platform::SceneObject* o) {
    Authored a;
    if (!o) return a;
    if (auto* r = o->GetComponent<platform::UiRect>()) {
        a.rect = r;
        a.position = r->anchoredPosition;
        a.size = r->sizeDelta;
    }
    return a;
}

void HudLayout::Start() {
    objective_ = Remember(objective.Get());
    if (!objective_.rect) engine().log().Warning("HUD layout: no objective line to keep clear");
    for (auto& h : cornerButtons) corners_.push_back(Remember(h.Get()));
    for (auto& h : below) below_.push_back(Remember(h.Get()));
}

void HudLayout::Update() {
    auto* canvas = gameObject().GetComponentInParent<platform::Canvas>();
    if (!canvas) return;
    const glm::vec2 size = canvas->size();
    if (size == placedFor_ && (dog_.rect || !GuideDog::instance)) return;
    placedFor_ = size;
    Place(size);
}

void HudLayout::Place(glm::vec2 canvasSize) {
    platform::UiRect* line = objective_.rect.Get();
    if (!line) return;
    // What the corner buttons take from the right and how far down they reach (top-anchored, pivot at
    // their top right as authored).
    float cornerWidth = 0.0f, cornerBottom = 0.0f;
    for (const Authored& c : corners_) {
        if (!c.rect) continue;
        cornerWidth = std::max(cornerWidth, -c.position.x + c.size.x);
        cornerBottom = std::max(cornerBottom, c.position.y + c.size.y);
    }
    const float authoredBottom = objective_.position.y + objective_.size.y;
    // Centred, it may use the width between the two sides' reserve (the corner buttons' on both, so it
    // stays centred on the screen).
    const float between = canvasSize.x - 2.0f * (cornerWidth + gap);
    glm::vec2 at = objective_.position;
    float width = std::min(objective_.size.x, between);
    if (width < minObjectiveWidth) {
        width = std::min(objective_.size.x, canvasSize.x - 2.0f * margin);
        at.y = cornerBottom + gap;
    }
    line->anchoredPosition = at;
    line->sizeDelta = {width, objective_.size.y};

    const float shift = at.y + objective_.size.y - authoredBottom;
    const float widest = canvasSize.x - 2.0f * margin;
    for (const Authored& b : below_) {
        platform::UiRect* r = b.rect.Get();
        if (!r) continue;
        r->anchoredPosition = {b.position.x, b.position.y + shift};
        r->sizeDelta = {std::min(b.size.x, widest), b.size.y};
    }
    // The dog may start after this layout: it is taken where it was authored, the first time it is there.
    if (!dog_.rect)
        if (auto* dog = GuideDog::instance.Get()) dog_ = Remember(&dog->gameObject());
    if (platform::UiRect* dog = dog_.rect.Get())
        dog->anchoredPosition = {dog_.position.x, dog_.position.y + shift};
}

void HudLayout::Register(platform::ContentRegistry& registry) {
    registry.Register<HudLayout>("HudLayout")
        .Field("objective", &HudLayout::objective)
        .Field("cornerButtons", &HudLayout::cornerButtons)
        .Field("below", &HudLayout::below)
        .Field("margin", &HudLayout::margin)
        .Field("gap", &HudLayout::gap)
        .Field("minObjectiveWidth", &HudLayout::minObjectiveWidth);
}

}  // namespace tabby
