// Pointers and button presses reaching the canvas's controls.
#include "platform/ui/UiSystem.h"

#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiToggle.h"

#include <cmath>

namespace platform {

// Each input phase feeds the canvas in a fixed order: pointer events, clicks by path, queued
// presses, focus moves, Confirm on the focused control, then hotkeys. Nearly all of it reads the
// shared layout_, which Layout() rebuilds in place on each call, so node indices are good only
// until the next call. held_ ties a pointer to the handler it went down on until it comes up or
// that handler goes away. focused_ outlives the tick and is checked against the current layout
// wherever it is used. Canvases add and remove themselves; drawing takes the same layout and puts
// the focus frame on top.
void UiSystem::OnPhase(Engine& engine, TickPhase phase) {
    if (phase != TickPhase::Input) return;
    // Nothing here reads scaled time: the canvas answers while the game is paused.
    for (const PointerEvent& e : engine.input().pointers) ApplyPointer(e);
    for (const std::string& path : engine.input().uiClicks) Press(path);
    std::vector<std::string> queued;
    // Emptied before the loop, so a press that queues another leaves it for the next tick instead
    // of growing the list being walked.
    queued.swap(queued_);
    for (const std::string& path : queued) Press(path);
    uint32_t pressed = engine.input().pressed;
    // Screen directions, y down.
    if (pressed & static_cast<uint32_t>(Button::FocusUp)) MoveFocus({0.0f, -1.0f});
    if (pressed & static_cast<uint32_t>(Button::FocusDown)) MoveFocus({0.0f, 1.0f});
    if (pressed & static_cast<uint32_t>(Button::FocusLeft)) MoveFocus({-1.0f, 0.0f});
    if (pressed & static_cast<uint32_t>(Button::FocusRight)) MoveFocus({1.0f, 0.0f});
    constexpr uint32_t kConfirm = static_cast<uint32_t>(Button::Confirm);
    if (pressed & kConfirm) {
        // Laid out after the focus moves above, so a Focus key and Confirm in one tick press the
        // newly focused control.
        const UiLayout& layout = Layout();
        if (int node = FocusedNode(layout); node >= 0) {
            // The focused button answers Confirm instead of the panel's main one.
            pressed &= ~kConfirm;
            layout.nodes()[node].object->GetComponent<UiSelectable>()->Press();
        }
    }
    if (pressed) PressHotkeys(pressed);
}

// Indices come out in ascending draw order and belong to the layout passed in. A button wins over
// a toggle on the same object, and the reason Pressable gives is dropped.
std::vector<int> UiSystem::FocusCandidates(const UiLayout& layout) const {
    std::vector<int> out;
    const int shade = layout.TopBackdrop();
    if (shade < 0) return out;
    const auto& nodes = layout.nodes();
    std::string why;
    for (int i = shade + 1; i < static_cast<int>(nodes.size()); ++i) {
        SceneObject& object = *nodes[i].object;
        UiSelectable* control = object.GetComponent<UiButton>();
        if (!control) control = object.GetComponent<UiToggle>();
        if (!control || !Pressable(object, *control, why)) continue;
        // Covered controls are not on the panel the player sees.
        if (layout.HandlerNode(layout.HitTest(nodes[i].box.centre())) != i) continue;
        out.push_back(i);
    }
    return out;
}

// Searches the candidates afresh, so a focused control that has since been covered, made inert or
// left under a new shade counts as unfocused. The handle stays set, and the focus returns if the
// control becomes a candidate again.
int UiSystem::FocusedNode(const UiLayout& layout) const {
    const UiSelectable* focused = focused_.Get();
    if (!focused) return -1;
    for (int i : FocusCandidates(layout))
        if (layout.nodes()[i].object == &focused->gameObject()) return i;
    return -1;
}

UiSelectable* UiSystem::focused() {
    int node = FocusedNode(Layout());
    return node >= 0 ? focused_.Get() : nullptr;
}

// Takes a unit vector along one screen axis. Without a current focus the press only shows it and
// moves nothing.
void UiSystem::MoveFocus(glm::vec2 direction) {
    const UiLayout& layout = Layout();
    const std::vector<int> candidates = FocusCandidates(layout);
    const auto& nodes = layout.nodes();
    auto focus = [&](int node) {
        SceneObject& o = *nodes[node].object;
        UiSelectable* s = o.GetComponent<UiButton>();
        if (!s) s = o.GetComponent<UiToggle>();
        focused_ = s;
    };
    if (candidates.empty()) {
        // Forgotten here, so the focus does not reappear on an old control when a panel opens
        // later.
        focused_.Reset();
        return;
    }
    const int current = FocusedNode(layout);
    if (current < 0) {
        // Shown first where Confirm would go anyway.
        for (int i : candidates)
            if (auto* b = nodes[i].object->GetComponent<UiButton>())
                for (Button key : b->hotkeys)
                    if (key == Button::Confirm) return focus(i);
        return focus(candidates.front());
    }
    const glm::vec2 from = nodes[current].box.centre();
    int best = -1;
    float bestScore = 0.0f;
    for (int i : candidates) {
        if (i == current) continue;
        const glm::vec2 d = nodes[i].box.centre() - from;
        const float along = glm::dot(d, direction);
        // Drops whatever lies behind or level, within a pixel, so Up and Down do not hop along a
        // row.
        if (along <= 1.0f) continue;
        // Nearest that way, the ones off to the side counting as farther.
        const float across = std::abs(d.x * direction.y - d.y * direction.x);
        // Going right from (100, 100), a button at (300, 100) scores 200 + 2 * 0 = 200 and one at
        // (200, 180) scores 100 + 2 * 80 = 260. The first wins though it is farther in a straight
        // line.
        const float score = along + 2.0f * across;
        if (best < 0 || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    // With nothing that way the focus stays where it is; it does not wrap round.
    if (best >= 0) focus(best);
}

void UiSystem::PaintFocus(CanvasDrawer& drawer) {
    const UiLayout& layout = Layout();
    int node = FocusedNode(layout);
    if (node < 0) return;
    constexpr float kGap = 6.0f;  // pixels between the button and its frame
    CanvasRect frame = layout.nodes()[node].box;
    frame.min -= glm::vec2(kGap);
    frame.max += glm::vec2(kGap);
    drawer.StrokeRect(frame, kFocusColour, kFocusThickness, kFocusCorner);
}

void UiSystem::PressHotkeys(uint32_t pressed) {
    const UiLayout& layout = Layout();
    const auto& nodes = layout.nodes();
    std::string why;
    // Visits the bits from lowest to highest. The test for zero ends the loop when the top bit is
    // set: the shift then drops the bit out, and zero would pass the second test forever.
    for (uint32_t bit = 1; bit != 0 && bit <= pressed; bit <<= 1) {
        if (!(pressed & bit)) continue;
        // Drawn last is on top.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            auto* button = node->object->GetComponent<UiButton>();
            if (!button) continue;
            bool takes = false;
            for (Button b : button->hotkeys) takes |= static_cast<uint32_t>(b) == bit;
            // Asked anew for each bit, so a button made inert by an earlier press in this loop is
            // passed over for the next one down.
            if (!takes || !Pressable(*node->object, *button, why)) continue;
            button->Press();
            break;
        }
    }
}

// Checks the canvas, the control and its groups, but not whether something covers it;
// FocusCandidates adds that test itself. `why` is written only on refusal.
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

// hasScreenSize_ lets the first call through even if the size equals the initial (0, 0).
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
    // Also sweeps out handles whose canvas is already gone.
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == &canvas; });
}

// Returns the member itself, so a reference held by a caller shows the new contents after another
// call. Destroyed canvases are left out even while their handle still resolves.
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
        // A canvas nested in another does not count; only outermost ones can set the scale.
        if (c->gameObject().parent() && c->gameObject().parent()->GetComponentInParent<Canvas>()) continue;
        // Equal sort orders fall to the lower object id, so the choice does not depend on the
        // order of registration.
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
    // A graphic with no handler, such as a plain panel, keeps the pointer; otherwise the handler
    // decides.
    return handler < 0 || layout.nodes()[handler].handler->ClaimsPointer();
}

bool UiSystem::PointerPointOf(const SceneObject& element, glm::vec2& canvasPoint) {
    const UiLayout& layout = Layout();
    int node = layout.NodeOf(element);
    if (node < 0) return false;
    // The inverse of the scaling in ApplyPointer, so feeding the point back as an event lands on
    // the same pixel.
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
    // Takes the first enabled selectable of whatever kind; one whose Press returns false is
    // reported below.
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

// Reads layout_ as it stands, so Layout() must have run first. Units use the scale saved at the
// press: at scale 2, a move from pixel (100, 100) to (130, 100) gives a delta of (15, 0). The box
// stays empty if the element is no longer laid out.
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
            // Copied out before the erase, which destroys the entry. Reusing its last pixel below
            // gives the release a zero delta.
            held_.erase(it);
            if (UiPointerHandler* h = old.handler.Get()) {
                UiPointer up = MakePointer(old, event.id, old.lastPixel);
                // Keeps a selectable from taking this release as a tap.
                up.overElement = false;
                h->PointerUp(up);
            }
        }
        int node = layout.HandlerNode(layout.HitTest(pixel));
        // A press that lands on no handler is not held, so its later moves and release are
        // ignored.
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
    // A handler that vanished or was disabled gets no PointerUp; UiSelectable and UiPointerArea
    // clear their pressed state in OnDisable.
    if (!handler || !handler->isActiveAndEnabled()) {
        held_.erase(it);
        return;
    }
    // Built before lastPixel moves on, or the delta would be zero.
    UiPointer pointer = MakePointer(held, event.id, pixel);
    if (event.phase == PointerPhase::Move) {
        held.lastPixel = pixel;
        handler->PointerMove(pointer);
        return;
    }
    int over = layout.HandlerNode(layout.HitTest(pixel));
    // Compares handlers, not graphics, so coming up over another graphic of the same control still
    // counts as over it.
    pointer.overElement = over >= 0 && layout.nodes()[over].handler == handler;
    // Erased before the callback, so the pointer is no longer held while the handler reacts;
    // `held` must not be used from here on.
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
        system->PaintFocus(drawer);
        return;
    }
    // Without the system the canvases are laid out straight from the engine, with an empty
    // projection and no focus frame.
    UiLayout layout;
    layout.Build(engine, WorldToScreen{});
    layout.Paint(drawer);
}

}  // namespace ui

}  // namespace platform
