// Registration of the canvas's component types and its system.
#include "platform/ui/KeyEvent.h"
#include "platform/ui/UiModule.h"

#include "platform/content/Registry.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiAlphaGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiClip.h"
#include "platform/ui/UiFloatingJoystick.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPointerArea.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiToggle.h"
#include "platform/ui/UiToggleGroup.h"
#include "platform/ui/UiWorldButton.h"

namespace platform {

// Tells the engine's content registry which canvas components exist and which of their members
// content can set, then adds the system that runs them. Base types are registered before the types
// that inherit from them, because each Inherits call takes the info returned by the base's
// registration. The system goes in last and also serves as the mark that the work has been done.
void InstallUi(Engine& engine) {
    // Makes a second call harmless: nothing is registered twice and no second system is added.
    if (engine.system<UiSystem>()) return;
    ContentRegistry& r = engine.registry();

    // The strings are the names used in content, so changing one breaks the files that use it,
    // while a C++ member can be renamed freely if its string stays.
    r.Register<UiRect>("UiRect")
        .Field("anchorMin", &UiRect::anchorMin)
        .Field("anchorMax", &UiRect::anchorMax)
        .Field("pivot", &UiRect::pivot)
        .Field("anchoredPosition", &UiRect::anchoredPosition)
        .Field("sizeDelta", &UiRect::sizeDelta);
    r.Register<KeyEvent>("KeyEvent").Field("key", &KeyEvent::key).Field("onKey", &KeyEvent::onKey);
    r.Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);

    // Held by reference and used for both images and texts, so this info has to stay in place
    // while further types are registered.
    auto& graphic = r.Register<UiGraphic>("UiGraphic")
                        .Field("color", &UiGraphic::color)
                        .Field("raycastTarget", &UiGraphic::raycastTarget)
                        .info();
    r.Register<UiImage>("UiImage")
        .Inherits(graphic)
        .Field("sprite", &UiImage::sprite)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("cornerRadius", &UiImage::cornerRadius);
    // Mind the spelling: the outline key is outlineColour, while the key shared through UiGraphic
    // is color.
    r.Register<UiText>("UiText")
        .Inherits(graphic)
        .Field("text", &UiText::text)
        .Field("fontSize", &UiText::fontSize)
        .Field("alignment", &UiText::alignment)
        .Field("wrap", &UiText::wrap)
        .Field("outlineColour", &UiText::outlineColour)
        .Field("outlineWidth", &UiText::outlineWidth);

    // UiLayout clamps alpha to 0..1 as it reads it, so a value of 1.5 in content acts as 1 there.
    r.Register<UiAlphaGroup>("UiAlphaGroup")
        .Field("alpha", &UiAlphaGroup::alpha)
        .Field("interactable", &UiAlphaGroup::interactable)
        .Field("blocksRaycasts", &UiAlphaGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &UiAlphaGroup::ignoreParentGroups);
    // Has no fields: being present and enabled on an object is all that UiLayout asks of it.
    r.Register<UiClip>("UiClip");

    auto& selectable = r.Register<UiSelectable>("UiSelectable")
                           .Field("interactable", &UiSelectable::interactable)
                           .Field("targetGraphic", &UiSelectable::targetGraphic)
                           .Field("normalColor", &UiSelectable::normalColor)
                           .Field("pressedColor", &UiSelectable::pressedColor)
                           .Field("disabledColor", &UiSelectable::disabledColor)
                           .Field("pressedScale", &UiSelectable::pressedScale)
                           .Field("onPointerDown", &UiSelectable::onPointerDown)
                           .Field("onDrag", &UiSelectable::onDrag)
                           .Field("onPointerUp", &UiSelectable::onPointerUp)
                           .info();
    // A middle step of the chain: it builds on the selectable's fields and is in turn the base
    // handed to UiWorldButton below.
    auto& button =
        r.Register<UiButton>("UiButton")
        .Inherits(selectable)
        .Field("onClick", &UiButton::onClick)
        .Field("hotkeys", &UiButton::hotkeys)
        .info();
    r.Register<UiWorldButton>("UiWorldButton")
        .Inherits(button)
        .Field("target", &UiWorldButton::target)
        .Field("worldOffset", &UiWorldButton::worldOffset);
    // The toggle, like the slider below, is given the registry and registers through its own
    // static function, so look in those classes for their fields.
    UiToggle::Register(r);
    r.Register<UiToggleGroup>("UiToggleGroup").Field("allowSwitchOff", &UiToggleGroup::allowSwitchOff);
    UiSlider::Register(r);

    // Its pointer events share their names with the selectable's but are bound to its own members;
    // there is no Inherits here, so a field added to UiSelectable does not reach it.
    r.Register<UiPointerArea>("UiPointerArea")
        .Field("claimsPointer", &UiPointerArea::claimsPointer)
        .Field("onPointerDown", &UiPointerArea::onPointerDown)
        .Field("onDrag", &UiPointerArea::onDrag)
        .Field("onPointerUp", &UiPointerArea::onPointerUp);
    // Background and handle are references to rects elsewhere in the scene, and handleRange is in
    // canvas units, not pixels.
    r.Register<UiFloatingJoystick>("UiFloatingJoystick")
        .Field("background", &UiFloatingJoystick::background)
        .Field("handle", &UiFloatingJoystick::handle)
        .Field("handleRange", &UiFloatingJoystick::handleRange);

    // The engine takes ownership of the system. From here on the check at the top finds it and
    // returns early.
    engine.AddSystem(std::make_unique<UiSystem>(engine));
}

}  // namespace platform
