// The content check of the kids' animator on the real controller and on copies of it broken the ways a
// designer might: each break is named with the file, so the designer knows which kid would be left stuck.
#include "../GameFixture.h"

#include "kids/KidContentCheck.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/content/Library.h"

#include <fstream>
#include <functional>

using tabby::KidContentCheck;
using tabby::testing::GameFixture;

namespace {

struct Breakage {
    const char* name;
    std::function<void(platform::json&)> edit;
    std::vector<const char*> complaints;  // each must be in some error; none for a clean check
};

platform::json& State(platform::json& c, const std::string& name) {
    for (auto& s : c["states"])
        if (s["name"] == name) return s;
    throw std::runtime_error("no state " + name);
}

void DropEvent(platform::json& c, const std::string& state, const std::string& event) {
    auto& events = State(c, state)["clip"]["events"];
    platform::json kept = platform::json::array();
    for (auto& e : events)
        if (e["name"] != event) kept.push_back(e);
    events = kept;
}

void Drop(platform::json& list, const char* key, const std::string& name) {
    platform::json kept = platform::json::array();
    for (auto& e : list)
        if (e[key] != name) kept.push_back(e);
    list = kept;
}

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
     [](platform::json& c) {
         platform::json kept = platform::json::array();
         for (auto& t : c["transitions"])
             if (t.value("trigger", "") != "FlailFall") kept.push_back(t);
         c["transitions"] = kept;
     },
     {"no transition from any state on the trigger \"FlailFall\""}},
    {"AMissingParameterAndTaskState",
     [](platform::json& c) {
         Drop(c["parameters"], "name", "Animator_States");
         Drop(c["states"], "name", "Task7");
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
    std::ifstream file(engine->content().dir() / "animators" /
                       (std::string(KidContentCheck::kController) + ".json"));
    platform::json controller = platform::json::parse(file);
    GetParam().edit(controller);
    auto* animators = engine->system<platform::AnimatorSystem>();
    ASSERT_TRUE(animators->AddController(KidContentCheck::kController, controller).empty());
    std::vector<std::string> errors;
    KidContentCheck::Run(*animators, engine->content(), errors);
    if (GetParam().complaints.empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    for (std::string complaint : GetParam().complaints) {
        bool found = false;
        for (auto& e : errors) found = found || e.find(complaint) != std::string::npos;
        EXPECT_TRUE(found) << "expected a complaint about " << complaint << "; got " << errors.size()
                           << " errors" << (errors.empty() ? "" : ", first: " + errors.front());
    }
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
