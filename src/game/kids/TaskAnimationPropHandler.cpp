// Shows a kid's task prop when its task animation starts.
#include "kids/TaskAnimationPropHandler.h"

#include "core/GameManager.h"
#include "kids/KidHitReaction.h"
#include "kids/KidLinks.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace tabby {

namespace {
// The kid's hit reaction on the animated model holds the props.
void Show(platform::Animator& animator, void (KidHitReaction::*toggle)(bool)) {
    // Looks on the animator's own object, not its parents, and passes true to the chosen toggle on
    // each reaction found there.
    auto kids = animator.gameObject().GetComponents<KidHitReaction>();
    for (KidHitReaction* kid : kids) (kid->*toggle)(true);
    if (kids.empty()) {
        // The message is also its own key for WarnOnce, so models with different names are
        // reported separately while a repeating state does not fill the log.
        std::string text =
            "a task prop state on \"" + animator.gameObject().name + "\", which is no kid's model";
        animator.engine().log().WarnOnce(text, text);
    }
}
}  // namespace

void TaskAnimationPropHandler::ReadFields(const platform::json& fields, platform::LoadContext& ctx,
                                          const std::string& pointer) {
    // Fields that are not an object leave `propToOn` at its default, `Nada`, and the state then
    // shows nothing.
    if (!fields.is_object()) return;
    for (auto& [key, value] : fields.items()) {
        if (key == "propToOn") {
            platform::FieldCodec<TaskProp>::Read(value, propToOn, ctx, pointer + "/propToOn");
        } else {
            // An unknown key is recorded with its place in the content and the loop goes on, so
            // one load can report several bad fields.
            ctx.Error(pointer + "/" + key, "unknown field \"" + key + "\"");
        }
    }
}

// Runs on entry to the state and picks the kid's toggle by `propToOn`. Show only ever switches a
// prop on, so a new prop needs both a case here and a matching toggle that takes a bool.
void TaskAnimationPropHandler::OnStateEnter(platform::Animator& animator) {
    switch (propToOn) {
        case TaskProp::Nada:
            break;
        case TaskProp::Book:
            Show(animator, &KidHitReaction::ToggleInHandBook);
            break;
        case TaskProp::Tray: {
            // Only a kid walking at exactly the tray pace carries the tray.
            auto* agent = animator.gameObject().GetComponentInParent<platform::NavAgent>();
            // The agent may sit on a parent of the animated model, while Show needs the reaction
            // on the model itself. With no agent, or at a speed such as 1.5, no tray appears.
            if (agent && agent->speed == 1.0f) Show(animator, &KidHitReaction::ToggleInHandTray);
            break;
        }
        case TaskProp::Soda:
            Show(animator, &KidHitReaction::ToggleInHandSoda);
            break;
        case TaskProp::Chalk:
            Show(animator, &KidHitReaction::ToggleInHandChalk);
            // The board's images follow the chalk state itself: they are asked for even when Show
            // found no kid on the model.
            if (auto* gm = KidLinks::Controller()) gm->ShowBlackBoardImages();
            break;
        case TaskProp::Crayon:
            Show(animator, &KidHitReaction::ToggleInHandCrayone);
            break;
        case TaskProp::HandToy:
            Show(animator, &KidHitReaction::ToggleInHandToy);
            break;
        case TaskProp::SandBucket:
            Show(animator, &KidHitReaction::ActivatePlayAreaItem);
            break;
        case TaskProp::Bag:
            Show(animator, &KidHitReaction::ToggleInHandBag);
            break;
        case TaskProp::ThinkBubble:
            Show(animator, &KidHitReaction::ToggleThinkBubble);
            break;
    }
}

// Hiding the props is the kid's own business when its task ends.
void TaskAnimationPropHandler::OnStateExit(platform::Animator& /*animator*/) {}

}  // namespace tabby
