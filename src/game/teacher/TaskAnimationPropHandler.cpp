// Shows a kid's task prop when its task animation starts.
#include "teacher/TaskAnimationPropHandler.h"

#include "core/GameManager.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Engine.h"
#include "teacher/TeacherLinks.h"

namespace tabby {

namespace {
// The kid's hit reaction on the animated model answers these by name.
void Show(platform::Animator& animator, const char* operation) {
    animator.engine().registry().CallOperation(animator.gameObject(), operation, platform::OpArg{true});
}
}  // namespace

void TaskAnimationPropHandler::ReadFields(const platform::json& fields, platform::LoadContext& ctx,
                                          const std::string& pointer) {
    if (!fields.is_object()) return;
    for (auto& [key, value] : fields.items()) {
        if (key == "propToOn") {
            platform::FieldCodec<TaskProp>::Read(value, propToOn, ctx, pointer + "/propToOn");
        } else {
            ctx.Error(pointer + "/" + key, "unknown field \"" + key + "\"");
        }
    }
}

void TaskAnimationPropHandler::OnStateEnter(platform::Animator& animator) {
    switch (propToOn) {
        case TaskProp::Nada:
            break;
        case TaskProp::Book:
            Show(animator, "ToggleInHandBook");
            break;
        case TaskProp::Tray: {
            // Only a kid walking at exactly the tray pace carries the tray.
            auto* agent = animator.gameObject().GetComponentInParent<platform::NavAgent>();
            if (agent && agent->speed == 1.0f) Show(animator, "ToggleInHandTray");
            break;
        }
        case TaskProp::Soda:
            Show(animator, "ToggleInHandSoda");
            break;
        case TaskProp::Chalk:
            Show(animator, "ToggleInHandChalk");
            if (auto* gm = TeacherLinks::Controller()) gm->ShowBlackBoardImages();
            break;
        case TaskProp::Crayon:
            Show(animator, "ToggleInHandCrayone");
            break;
        case TaskProp::HandToy:
            Show(animator, "ToggleInHandToy");
            break;
        case TaskProp::SandBucket:
            Show(animator, "ActivatePlayAreaItem");
            break;
        case TaskProp::Bag:
            Show(animator, "ToggleInHandBag");
            break;
        case TaskProp::ThinkBubble:
            Show(animator, "ToggleThinkBubble");
            break;
    }
}

// Hiding the props is the kid's own business when its task ends.
void TaskAnimationPropHandler::OnStateExit(platform::Animator& /*animator*/) {}

}  // namespace tabby
