// The content check of the kids' animator on the real controller and on copies of it broken the ways a
// designer might: each break is named with the file, so the designer knows which kid would be left stuck.
#include "../ControllerEdits.h"
#include "../GameFixture.h"

#include "kids/KidContentCheck.h"

#include <functional>

using tabby::KidContentCheck;
using namespace tabby::testing;

namespace {

struct Breakage {
    const char* name;
    std::function<void(platform::json&)> edit;
    std::vector<const char*> complaints;  // each must be in some error; none for a clean check
};

const Breakage kBreakages[] = {
    {"TheShippedController", [](platform::json&) {}, {}},
    {"ACryWithoutItsEnd",
     [](platform::json& c) { DropEvent(c, "KidCry0", "RestartKidAI"); },
     {"animators/Kid.json: reaction \"KidCry0\" (state \"KidCry0\") does not always end in RestartKidAI: the "
      "kid "
      "would stay held for good"}},
    // The end is in the clip, but the kid is taken on to a state that never hands it back before it comes.
    {"AnEndAfterTheStateIsLeft",
     [](platform::json& c) {
         c["transitions"].push_back({{"from", "KidCry0"}, {"to", "KidBeeHive"}, {"exitTime", 0.5}});
     },
     {"reaction \"KidCry0\""}},
    {"ARunLapThatDoesNotLoop",
     [](platform::json& c) { State(c, "MicrowaveRun")["clip"]["loop"] = false; },
     {"state \"MicrowaveRun\" raises MicrowaveRunAnim but does not loop: the run would never reach its last "
      "lap"}},
    {"AReactionNoTriggerEnters",
     [](platform::json& c) { DropWhere(c["transitions"], "trigger", "FlailFall"); },
     {"no transition from any state on the trigger \"FlailFall\""}},
    {"AMissingParameterAndTaskState",
     [](platform::json& c) {
         DropWhere(c["parameters"], "name", "Animator_States");
         DropWhere(c["states"], "name", "Task7");
     },
     {"/parameters: the kids' code sets \"Animator_States\", which is missing",
      "/states: the kids' code plays \"Task7\", which is missing"}},
    {"AParameterOfAnotherType",
     [](platform::json& c) {
         for (auto& p : c["parameters"])
             if (p["name"] == "AngryReaction") p["type"] = "float";
     },
     {"/parameters: \"AngryReaction\" has another type than the kids' code sets"}},
};

class KidAnimatorCheck : public GameFixture, public ::testing::WithParamInterface<Breakage> {};

TEST_P(KidAnimatorCheck, NamesWhatWouldLeaveAKidStuck) {
    Launch();
    ASSERT_TRUE(ReplaceController(*engine, KidContentCheck::kController, GetParam().edit).empty());
    std::vector<std::string> errors;
    KidContentCheck::Run(*engine->system<platform::AnimatorSystem>(), engine->content(), errors);
    if (GetParam().complaints.empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    for (std::string complaint : GetParam().complaints)
        EXPECT_TRUE(Mentions(errors, complaint))
            << "expected a complaint about " << complaint << "; got " << errors.size() << " errors"
            << (errors.empty() ? "" : ", first: " + errors.front());
}

INSTANTIATE_TEST_SUITE_P(Breakages, KidAnimatorCheck, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });

// A controller that does not load is reported as unusable, with the reasons the loader gave.
class KidAnimatorLoad : public GameFixture {};

TEST_F(KidAnimatorLoad, AnUnusableControllerIsReportedWithWhyItCannotBeRead) {
    Launch();
    auto* animators = engine->system<platform::AnimatorSystem>();
    const std::vector<std::string> loadErrors =
        animators->AddController(KidContentCheck::kController, platform::json::array());
    ASSERT_FALSE(loadErrors.empty());
    std::vector<std::string> errors;
    KidContentCheck::Run(*animators, engine->content(), errors);
    ASSERT_EQ(errors.size(), 1 + loadErrors.size());
    EXPECT_EQ(errors[0], "animators/Kid.json: the kids' animator cannot be used");
    EXPECT_EQ(std::vector<std::string>(errors.begin() + 1, errors.end()), loadErrors);
}

}  // namespace
