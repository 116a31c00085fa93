// What the teacher's code asks of her animator: the names it sets and plays, and the ends her reactions need.
#include "teacher/TeacherContentCheck.h"

namespace tabby {

namespace {

using platform::AnimatorParameterType;

// Lists what the teacher's code expects of her animator controller and hands that list to the
// shared AnimatorContentCheck, which does the comparing. The table is plain data, so a trigger,
// state or closing event that is renamed in her code has to be renamed here too. Run adds nothing
// of its own: it passes the animators, the library and the caller's error list straight through.
const AnimatorContentCheck::Needs& TeacherNeeds() {
    // Built on the first call and kept for the whole program, so the returned reference stays
    // valid. The entries must follow the order in which Needs declares its members, as designated
    // initialisers require. Each reaction row pairs a trigger with its closing events: HeldKid
    // goes with EndOfHit, BananaSlip with two events. LookAround is the one trigger without a row.
    // The ketchup and plunger run events stand under lapEvents as well, and the burger's event is
    // also tied to the Run state. The last five entries are wording, not names to look up.
    static const AnimatorContentCheck::Needs needs = {
        .controller = TeacherContentCheck::kController,
        .parameters =
            {
                {"Hit", AnimatorParameterType::Trigger},
                {"Dance", AnimatorParameterType::Trigger},
                {"BeeHive", AnimatorParameterType::Trigger},
                {"KetchupReaction", AnimatorParameterType::Trigger},
                {"PlungerHit", AnimatorParameterType::Trigger},
                {"FartBomb", AnimatorParameterType::Trigger},
                {"BananaSlip", AnimatorParameterType::Trigger},
                {"WaterSlip", AnimatorParameterType::Trigger},
                {"LookAround", AnimatorParameterType::Trigger},
                {"HeldKid", AnimatorParameterType::Trigger},
                {"BalloonAbility", AnimatorParameterType::Trigger},
                {"CakeAbility", AnimatorParameterType::Trigger},
                {"BurgerAbility", AnimatorParameterType::Trigger},
                {"IronAbility", AnimatorParameterType::Trigger},
                {"CatScratch", AnimatorParameterType::Trigger},
                {"Speed", AnimatorParameterType::Float},
                {"AngryReaction", AnimatorParameterType::Int},
                {"Animator_States", AnimatorParameterType::Int},
                {"State", AnimatorParameterType::Int},
            },
        .states = {"Movement", "Run", "Blast"},
        .taskStates = 20,
        .reactions =
            {
                {"Hit", {"MovementStartAgain"}},
                {"Dance", {"MovementStartAgain"}},
                {"BeeHive", {"MovementStartAgain"}},
                {"KetchupReaction", {"PlayKetchupRunAnimation"}},
                {"PlungerHit", {"PlayPlungerRunAnimation"}},
                {"FartBomb", {"MovementStartAgain", "RestartMissKrumb"}},
                {"BananaSlip", {"RestartMissKrumb", "MovementStartAgain"}},
                {"WaterSlip", {"RestartMissKrumb", "MovementStartAgain"}},
                {"CatScratch", {"MovementStartAgain"}},
                {"HeldKid", {"EndOfHit"}},
                {"BalloonAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
                {"CakeAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
                {"IronAbility", {"EndofAbilityAnimationUsedAsPerNeed"}},
                {"BurgerAbility", {"PlayRunGPAnimation"}},
            },
        .lapEvents = {"PlayKetchupRunAnimation", "PlayPlungerRunAnimation"},
        .stateEvents = {{"Run", "PlayRunGPAnimation", "a burger run would never end"}},
        .animator = "the teacher's animator",
        .code = "the teacher's code",
        .codeAgain = "her code",
        .stuck = "she would stay in it for good",
        .lapStops = "the run would stop after one lap",
    };
    return needs;
}

}  // namespace

void TeacherContentCheck::Run(platform::AnimatorSystem& animators, platform::ContentLibrary& library,
                              std::vector<std::string>& errors) {
    AnimatorContentCheck::Run(animators, library, TeacherNeeds(), errors);
}

}  // namespace tabby
