// Pointers and button presses reaching the canvas's controls.
#include "platform/ui/UiSystem.h"

#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelectable.h"

namespace platform {

void UiSystem::OnPhase(Engine& engine, TickPhase phase) {
    if (phase != TickPhase::Input) return;
    // Nothing here reads scaled time: the canvas answers while the game is paused.
    for (const PointerEvent& e : engine.input().pointers) ApplyPointer(e);
    for (const std::string& path : engine.input().uiClicks) Press(path);
    std::vector<std::string> queued;
    queued.swap(queued_);
    for (const std::string& path : queued) Press(path);
    if (engine.input().pressed) PressHotkeys(engine.input().pressed);
}

void UiSystem::PressHotkeys(uint32_t pressed) {
    const UiLayout& layout = Layout();
    const auto& nodes = layout.nodes();
    std::string why;
    for (uint32_t bit = 1; bit != 0 && bit <= pressed; bit <<= 1) {
        if (!(pressed & bit)) continue;
        // Drawn last is on top.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            auto* button = node->object->GetComponent<UiButton>();
            if (!button) continue;
            bool takes = false;
            for (Button b : button->hotkeys) takes |= static_cast<uint32_t>(b) == bit;
            if (!takes || !Pressable(*node->object, *button, why)) continue;
            button->Press();
            break;
        }
    }
}

bool UiSystem::Pressable(const SceneObject& object, const UiSelectable& control, std::string& why) const {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled()) {
        why = "it is on no enabled canvas";
        return false;
    }
    if (!control.IsInteractable()) {
        why = "it is not interactable";
        return false;
    }
    // A branch that lets pointers through cannot be tapped either.
    if (!UiAlphaGroup::AllowsRaycasts(object)) {
        why = "its group lets pointers through";
        return false;
    }
    return true;
}

void UiSystem::SetScreenSize(int width, int height) {
    // The window calls this every frame; canvases that are off pick the size up when they come on.
    if (hasScreenSize_ && screenSize_ == glm::ivec2(width, height)) return;
    screenSize_ = {width, height};
    hasScreenSize_ = true;
    for (auto& h : canvases_)
        if (Canvas* c = h.Get()) c->SetScreenSize(width, height);
}

void UiSystem::AddCanvas(Canvas& canvas) {
    for (auto& h : canvases_)
        if (h.Get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

const UiLayout& UiSystem::Layout() {
    live_.clear();
    for (auto& h : canvases_)
        if (Canvas* c = h.Get(); c && !c->gameObject().IsDestroyed()) live_.push_back(c);
    layout_.Build(live_, project_);
    return layout_;
}

float UiSystem::PointerScale() {
    // The same choice as a layout makes, without laying anything out: the window asks every frame.
    const Canvas* lowest = nullptr;
    for (auto& h : canvases_) {
        const Canvas* c = h.Get();
        if (!c || c->renderMode != CanvasRenderMode::ScreenSpaceOverlay || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().parent() && c->gameObject().parent()->GetComponentInParent<Canvas>()) continue;
        if (!lowest || c->sortOrder < lowest->sortOrder ||
            (c->sortOrder == lowest->sortOrder && c->gameObject().id() < lowest->gameObject().id()))
            lowest = c;
    }
    return lowest ? lowest->scaleFactor() : 1.0f;
}

bool UiSystem::ClaimsPointer(glm::vec2 canvasPoint) {
    const UiLayout& layout = Layout();
    int hit = layout.HitTest(canvasPoint * layout.primaryScale());
    if (hit < 0) return false;
    int handler = layout.HandlerNode(hit);
    return handler < 0 || layout.nodes()[handler].handler->ClaimsPointer();
}

bool UiSystem::PointerPointOf(const SceneObject& element, glm::vec2& canvasPoint) {
    const UiLayout& layout = Layout();
    int node = layout.NodeOf(element);
    if (node < 0) return false;
    canvasPoint = layout.nodes()[node].box.centre() / layout.primaryScale();
    return true;
}

bool UiSystem::Press(std::string_view path) {
    auto refuse = [&](const std::string& why) {
        engine_.log().Warning("canvas: press of \"" + std::string(path) + "\" ignored: " + why);
        return false;
    };
    SceneObject* object = engine_.Find(path);
    if (!object) return refuse("no active object there");
    UiSelectable* control = nullptr;
    for (auto* s : object->GetComponents<UiSelectable>())
        if (s->enabled()) {
            control = s;
            break;
        }
    if (!control) return refuse("it has no enabled button");
    if (std::string why; !Pressable(*object, *control, why)) return refuse(why);
    if (!control->Press()) return refuse("it takes no presses");
    return true;
}

UiPointer UiSystem::MakePointer(const HeldPointer& held, int id, glm::vec2 pixel) {
    UiPointer p;
    p.id = id;
    p.screenPosition = pixel;
    p.position = pixel / held.canvasScale;
    p.delta = (pixel - held.lastPixel) / held.canvasScale;
    p.pressPosition = held.pressPixel / held.canvasScale;
    if (UiPointerHandler* h = held.handler.Get()) {
        int node = layout_.NodeOf(h->gameObject());
        if (node >= 0) p.box = layout_.nodes()[node].box;
    }
    return p;
}

void UiSystem::ApplyPointer(const PointerEvent& event) {
    // Each event sees the canvas as the events before it left it (a tap may open a panel).
    const UiLayout& layout = Layout();
    glm::vec2 pixel = event.position * layout.primaryScale();
    auto it = held_.find(event.id);

    if (event.phase == PointerPhase::Down) {
        if (it != held_.end()) {
            // The release of an earlier press never came: end it away from its element.
            HeldPointer old = it->second;
            held_.erase(it);
            if (UiPointerHandler* h = old.handler.Get()) {
                UiPointer up = MakePointer(old, event.id, old.lastPixel);
                up.overElement = false;
                h->PointerUp(up);
            }
        }
        int node = layout.HandlerNode(layout.HitTest(pixel));
        if (node < 0) return;
        UiPointerHandler* handler = layout.nodes()[node].handler;
        HeldPointer held{handler, pixel, pixel, layout.nodes()[node].canvas->scaleFactor()};
        held_[event.id] = held;
        handler->PointerDown(MakePointer(held, event.id, pixel));
        return;
    }
    if (it == held_.end()) return;
    HeldPointer& held = it->second;
    UiPointerHandler* handler = held.handler.Get();
    if (!handler || !handler->isActiveAndEnabled()) {
        held_.erase(it);
        return;
    }
    UiPointer pointer = MakePointer(held, event.id, pixel);
    if (event.phase == PointerPhase::Move) {
        held.lastPixel = pixel;
        handler->PointerMove(pointer);
        return;
    }
    int over = layout.HandlerNode(layout.HitTest(pixel));
    pointer.overElement = over >= 0 && layout.nodes()[over].handler == handler;
    held_.erase(it);
    handler->PointerUp(pointer);
}

namespace ui {

void PressButton(Engine& engine, std::string path) {
    if (auto* system = engine.system<UiSystem>()) {
        system->QueuePress(std::move(path));
    } else {
        engine.log().Warning("canvas: press of \"" + path + "\" ignored: the canvas module is not installed");
    }
}

void DrawCanvas(Engine& engine, CanvasDrawer& drawer) {
    if (auto* system = engine.system<UiSystem>()) {
        system->Layout().Paint(drawer);
        return;
    }
    UiLayout layout;
    layout.Build(engine, WorldToScreen{});
    layout.Paint(drawer);
}

}  // namespace ui

}  // namespace platform
