// A recording's lines read back as the commands that were written, and a line no game wrote is refused
// with the key at fault, never read past its end or guessed at.
#include "platform/input/InputCommand.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace platform {
namespace {

// Each field gets a value unlike its default, so one dropped in either direction shows up as a
// mismatch.
TEST(RecordedCommand, WhatIsWrittenReadsBackTheSame) {
    InputCommand c;
    c.joystick = {0.5f, -1.0f};
    c.look = {3.0f, 0.25f};
    c.held = 5;
    // All 32 bits set, 4294967295: the largest mask that must survive. The refusal table below
    // holds the next number up, 4294967296.
    c.pressed = 0xFFFFFFFFu;
    c.pointers = {{7, PointerPhase::Down, {10.0f, 20.0f}}, {-1, PointerPhase::Up, {0.0f, 1.0f}}};
    c.uiClicks = {"Canvas/Play"};
    c.keys = {"F5"};
    c.heldKeys = {"W", "LeftShift"};
    // The trip runs through to_json and from_json on a json value in memory; no text is printed or
    // parsed here.
    const InputCommand back = nlohmann::json(c).get<InputCommand>();
    EXPECT_EQ(back.joystick, c.joystick);
    EXPECT_EQ(back.look, c.look);
    EXPECT_EQ(back.held, c.held);
    EXPECT_EQ(back.pressed, c.pressed);
    // Stops the test on a wrong count, since the lines below index both pointers.
    ASSERT_EQ(back.pointers.size(), 2u);
    EXPECT_EQ(back.pointers[1].id, -1);
    EXPECT_EQ(back.pointers[1].phase, PointerPhase::Up);
    EXPECT_EQ(back.pointers[0].position, c.pointers[0].position);
    EXPECT_EQ(back.uiClicks, c.uiClicks);
    EXPECT_EQ(back.keys, c.keys);
    EXPECT_EQ(back.heldKeys, c.heldKeys);
    // Every key may be absent: an object without any reads as an empty command.
    EXPECT_TRUE(nlohmann::json::parse("{}").get<InputCommand>().empty());
}

TEST(RecordedCommand, ALineNoGameWroteIsRefusedNamingTheKey) {
    // The quotes belong to the searched text, so a message naming "kh" cannot pass for one naming
    // "k".
    struct Case {
        const char* line;
        const char* key;  // named in the refusal
    };
    // Each row breaks one rule: a wrong count, type or range, or an unknown key. For example, 1e39
    // fits a double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        // clang-format off
        {R"({"j":[0.5]})",            "\"j\""},
        {R"({"j":[]})",               "\"j\""},
        {R"({"j":[1,2,3]})",          "\"j\""},
        {R"({"j":0.5})",              "\"j\""},
        {R"({"j":["a",1]})",          "\"j\""},
        {R"({"l":[3]})",              "\"l\""},
        {R"({"l":[1e39,0]})",         "\"l\""},
        {R"({"ptr":[[1]]})",          "\"ptr\""},
        {R"({"ptr":[[1,0,5]]})",      "\"ptr\""},
        {R"({"ptr":[[1,9,5,5]]})",    "\"ptr\""},
        {R"({"ptr":[[1,-1,5,5]]})",   "\"ptr\""},
        {R"({"ptr":[[1.5,0,5,5]]})",  "\"ptr\""},
        {R"({"ptr":[[1e10,0,5,5]]})", "\"ptr\""},
        {R"({"ptr":{"a":1}})",        "\"ptr\""},
        {R"({"h":-1})",               "\"h\""},
        {R"({"h":4294967296})",       "\"h\""},
        {R"({"p":2.5})",              "\"p\""},
        {R"({"ui":"Canvas/Play"})",   "\"ui\""},
        {R"({"k":[1]})",              "\"k\""},
        {R"({"kh":"W"})",             "\"kh\""},
        {R"({"kh":["W",null]})",      "\"kh\""},
        {R"({"zz":1})",               "\"zz\""},
        {R"([1,2])",                  "object"},
        // clang-format on
    };
    for (const Case& c : cases) {
        InputCommand kept;
        kept.held = 3;
        try {
            // Called directly, as get() would build a fresh command and hide a half-done write to
            // kept. Only std::invalid_argument is caught, so one of the json library's own
            // exceptions escaping from here fails the test.
            from_json(nlohmann::json::parse(c.line), kept);
            ADD_FAILURE() << c.line << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << c.line << ": " << e.what();
        }
        EXPECT_EQ(kept.held, 3u) << c.line << ": a refused line changes nothing";
    }
}

}  // namespace
}  // namespace platform
