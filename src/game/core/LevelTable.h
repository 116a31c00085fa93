// The level table: what each level number of the school means to the game — the areas open and the kids
// placed, the teacher's patrol, the level's own tutorials and its special kids — and which numbers are
// authored levels.
#pragma once

#include "core/GameLayer.h"

namespace tabby {

// How far the school is open, each area with those before it. It decides the kid groups placed, the gates
// opened and the waypoint set the teacher patrols.
enum class SchoolArea {
    Classrooms,  // the non-cafeteria kids, once the tutorial level is done
    Cafeteria,   // the cafeteria and its kids, the non-cafeteria kids; the cafeteria gate open
    PlayArea,    // the play area and its kids, the generic kids
    Library,     // the library and its kids, the generic kids; the library's gates open too
};

// The tutorial the level loader starts with the level, once per install.
enum class LevelStartTutorial {
    None,
    TaskPanel,    // the task tutorial panel
    SlapPanel,    // the slap tutorial panel
    Interaction,  // the walk to the microwave
};

// The tutorial that follows the intro video or the chapter panel.
enum class IntroTutorial {
    None,
    Scratch,       // scratching Miss Krumb (or the free-costume screen first)
    TeacherThrow,  // throwing things at Miss Krumb
};

struct LevelRules {
    SchoolArea area = SchoolArea::Classrooms;
    LevelStartTutorial tutorial = LevelStartTutorial::None;
    IntroTutorial introTutorial = IntroTutorial::None;
    // The guide dog points out the power-ups in the house.
    bool powerUpsHint = false;
    // Any item touching a kid sets the level's bully off, and nothing else happens.
    bool bully = false;
    // Played as the tutorial level, the first throw shows the tutorial's objects.
    bool tutorialObjectsOnThrow = false;
};

struct LevelTable {
    // The authored levels are 1 to this.
    static int AuthoredLevels();
    static bool IsAuthored(int levelNumber);
    // The rules of a level number; a number below 1 has the first level's. Numbers past the authored levels
    // keep the last range's rules (the library), for content that adds levels.
    static const LevelRules& For(int levelNumber);
};

}  // namespace tabby
