// The level table's rows.
#include "core/LevelTable.h"

#include "core/Constant.h"

#include <climits>

namespace tabby {

namespace {

struct Row {
    // Ranges must neither overlap nor leave gaps: For takes the first match, and a number in a gap
    // would get the first row's rules.
    int first, last;  // level numbers, both included
    // Filled by position in kRows, so reordering the fields of LevelRules means reordering every
    // row.
    LevelRules rules;
};

using enum SchoolArea;
using Start = LevelStartTutorial;
using Intro = IntroTutorial;
// clang-format off
const Row kRows[] = {
    // levels      area        loader's tutorial   after the intro      power-ups bully  tutorial objects
    {1,  1,       {Classrooms, Start::TaskPanel,   Intro::None,         true,     false, true}},
    {2,  2,       {Classrooms, Start::SlapPanel,   Intro::Scratch,      false,    false, false}},
    {3,  3,       {Cafeteria,  Start::None,        Intro::TeacherThrow, false,    true,  false}},
    {4,  4,       {Cafeteria,  Start::None,        Intro::None,         false,    false, false}},
    {5,  5,       {Cafeteria,  Start::Interaction, Intro::None,         false,    false, false}},
    {6,  7,       {Cafeteria,  Start::None,        Intro::None,         false,    false, false}},
    {8,  11,      {PlayArea,   Start::None,        Intro::None,         false,    false, false}},
    {12, INT_MAX, {Library,    Start::None,        Intro::None,         false,    false, false}},
};
// clang-format on

}  // namespace

int LevelTable::AuthoredLevels() {
    return Constant::totalLevels;
}

// For does not ask this, so a number can have rules without being an authored level.
bool LevelTable::IsAuthored(int levelNumber) {
    return levelNumber >= 1 && levelNumber <= AuthoredLevels();
}

const LevelRules& LevelTable::For(int levelNumber) {
    // Level 9 falls in 8 to 11 and gets PlayArea; level 40 falls in the open-ended last row and
    // gets Library.
    for (const Row& row : kRows)
        if (levelNumber >= row.first && levelNumber <= row.last) return row.rules;
    // Reached only below 1, as the last row ends at INT_MAX.
    return kRows[0].rules;
}

}  // namespace tabby
