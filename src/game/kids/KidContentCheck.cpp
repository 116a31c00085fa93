// What the kids' code asks of their animator: the names it sets and plays, and the ends their reactions need.
#include "kids/KidContentCheck.h"

namespace tabby {

namespace {

using platform::AnimatorParameterType;

// Holds one table of what the kids' code expects from its animator and hands it to the shared
// AnimatorContentCheck, which gets the animators, the content library and the error list from the
// caller. The table ties three things together: the parameters with their types, the events each
// reaction has to end in, and the events that come round once a lap. A new reaction therefore
// needs its trigger under parameters and its ending under reactions, and a new run needs its event
// under lapEvents as well.
const AnimatorContentCheck::Needs& KidNeeds() {
    // Built on the first call and kept for the rest of the program, so returning a reference to it
    // is sound. The designated initialisers must stay in the order in which Needs declares its
    // members, or this does not compile. Each lap event also appears as the ending of some
    // reaction: BlastReaction, for example, ends in MicrowaveRunAnim, which is listed again under
    // lapEvents. LookAround, SlideClimb, Slide and FoodFight are triggers with no entry under
    // reactions, so the table asks for no ending event from them.
    static const AnimatorContentCheck::Needs needs = {
        .controller = KidContentCheck::kController,
        .parameters =
            {
                {"Speed", AnimatorParameterType::Float},
                {"AngryReaction", AnimatorParameterType::Int},
                {"Animator_States", AnimatorParameterType::Int},
                {"LookAround", AnimatorParameterType::Trigger},
                {"KidCry0", AnimatorParameterType::Trigger},
                {"KidCry1", AnimatorParameterType::Trigger},
                {"KidAngry2", AnimatorParameterType::Trigger},
                {"KidAngry3", AnimatorParameterType::Trigger},
                {"KidBeeHive", AnimatorParameterType::Trigger},
                {"KetchupReaction", AnimatorParameterType::Trigger},
                {"ColorRun", AnimatorParameterType::Trigger},
                {"CalculatorCount", AnimatorParameterType::Trigger},
                {"PlungerHit", AnimatorParameterType::Trigger},
                {"FartBomb", AnimatorParameterType::Trigger},
                {"KidSneeze", AnimatorParameterType::Trigger},
                {"BananaSlip", AnimatorParameterType::Trigger},
                {"WaterSlip", AnimatorParameterType::Trigger},
                {"BlastReaction", AnimatorParameterType::Trigger},
                {"SandBlastReaction", AnimatorParameterType::Trigger},
                {"SodaBlast", AnimatorParameterType::Trigger},
                {"KidDance0", AnimatorParameterType::Trigger},
                {"KidFlail", AnimatorParameterType::Trigger},
                {"FlailFall", AnimatorParameterType::Trigger},
                {"SlideClimb", AnimatorParameterType::Trigger},
                {"Slide", AnimatorParameterType::Trigger},
                {"FoodFight", AnimatorParameterType::Trigger},
                {"ThrowFood", AnimatorParameterType::Trigger},
            },
        .states = {"Movement"},
        .taskStates = 20,
        .reactions =
            {
                {"KidCry0", {"RestartKidAI"}},
                {"KidCry1", {"RestartKidAI"}},
                {"KidAngry2", {"RestartKidAI"}},
                {"KidAngry3", {"RestartKidAI"}},
                {"KidBeeHive", {"BeeHiveRunAnim"}},
                {"KetchupReaction", {"KetchupRunAnim"}},
                {"ColorRun", {"KidScaredRun"}},
                {"CalculatorCount", {"RestartKidAI"}},
                {"PlungerHit", {"RestartKidAI", "KidScaredRun"}},
                {"FartBomb", {"RestartKidAI"}},
                {"KidSneeze", {"RestartKidAI"}},
                {"BananaSlip", {"RestartKidAI"}},
                {"WaterSlip", {"RestartKidAI"}},
                {"BlastReaction", {"MicrowaveRunAnim"}},
                {"SandBlastReaction", {"SandBlastRun"}},
                {"SodaBlast", {"SodaBlastRun"}},
                {"KidDance0", {"RestartKidAI"}},
                {"KidFlail", {"KidFlail"}},
                {"FlailFall", {"RestartKidAI"}},
                {"ThrowFood", {"TurnOffRootMotion"}},
            },
        .lapEvents = {"MicrowaveRunAnim", "SandBlastRun", "SodaBlastRun", "KetchupRunAnim", "BeeHiveRunAnim",
                      "KidScaredRun", "KidFlail"},
        .stateEvents = {},
        .animator = "the kids' animator",
        .code = "the kids' code",
        .codeAgain = "the kids' code",
        .stuck = "the kid would stay held for good",
        .lapStops = "the run would never reach its last lap",
    };
    return needs;
}

}  // namespace

void KidContentCheck::Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                          std::vector<std::string>& errors) {
    // The list is passed on as it came, without being cleared here. Nothing is returned, so a
    // caller learns of mismatches by looking into errors afterwards.
    AnimatorContentCheck::Run(animators, library, KidNeeds(), errors);
}

}  // namespace tabby
