// The teacher's and the walkers' own enumerations (task animations, rooms, props), readable by name from
// content.
#pragma once

#include "core/GameLayer.h"

#include "core/GameTypes.h"
#include "platform/content/ContentValues.h"

#include <array>
#include <string_view>
#include <utility>

namespace tabby {

// The task animation a waypoint asks for: the animator state of the same name ("Task7").
enum class Enemy_States {
    // The enumerators after Movement count up by one, so TaskN has the value N and Task7 is 7. One
    // inserted in the middle would shift all that follow.
    Movement = 0,
    Task1,
    Task2,
    Task3,
    Task4,
    Task5,
    Task6,
    Task7,
    Task8,
    Task9,
    Task10,
    Task11,
    Task12,
    Task13,
    Task14,
    Task15,
    Task16,
    Task17,
    Task18,
    Task19,
    Task20,
};

// A WayPoint starts with detect, which is also the zero value.
enum class Enemy_States_Detection { detect = 0, notDetect = 1 };

// The room a waypoint stands in.
enum class WayPointRoom {
    Cafe = 0,
    Classroom1 = 1,
    Classroom2 = 2,
    ScienceLab = 3,
    Washroom = 4,
    // A WayPoint starts in the Hallway, whereas a zero-initialised WayPointRoom would be Cafe.
    Hallway = 5
};

// The props the teacher's task animations may hold.
enum class Props { WateringCan = 0, CoffeeMug = 1 };

// The prop a kid's task state shows in its hand.
enum class TaskProp {
    // As the zero value, this is what a zero-initialised TaskProp holds.
    Nada = 0,
    Book = 1,
    Tray = 2,
    Soda = 3,
    Chalk = 4,
    Crayon = 5,
    HandToy = 6,
    SandBucket = 7,
    Bag = 8,
    ThinkBubble = 9,
};

}  // namespace tabby

namespace platform {
class ContentRegistry;

// The specialisations sit in namespace platform because that is where the EnumNames template
// belongs.
template <>
struct EnumNames<tabby::Enemy_States> {
    using E = tabby::Enemy_States;
    // Movement and twenty tasks make 21 pairs. The size is written by hand: more pairs than that
    // do not compile, while a size set too large leaves trailing pairs with an empty name and the
    // value 0, Movement. A new enumerator needs both its own pair and a larger size.
    static constexpr std::array<std::pair<std::string_view, E>, 21> values{{
        {"Movement", E::Movement}, {"Task1", E::Task1},   {"Task2", E::Task2},   {"Task3", E::Task3},
        {"Task4", E::Task4},       {"Task5", E::Task5},   {"Task6", E::Task6},   {"Task7", E::Task7},
        {"Task8", E::Task8},       {"Task9", E::Task9},   {"Task10", E::Task10}, {"Task11", E::Task11},
        {"Task12", E::Task12},     {"Task13", E::Task13}, {"Task14", E::Task14}, {"Task15", E::Task15},
        {"Task16", E::Task16},     {"Task17", E::Task17}, {"Task18", E::Task18}, {"Task19", E::Task19},
        {"Task20", E::Task20},
    }};
};

template <>
struct EnumNames<tabby::Enemy_States_Detection> {
    using E = tabby::Enemy_States_Detection;
    // The names match the enumerators' spelling, including the small first letter.
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{{
        {"detect", E::detect},
        {"notDetect", E::notDetect},
    }};
};

template <>
struct EnumNames<tabby::WayPointRoom> {
    using E = tabby::WayPointRoom;
    // Each pair names its enumerator, so the order of the rows does not affect which value a name
    // stands for.
    static constexpr std::array<std::pair<std::string_view, E>, 6> values{{
        {"Cafe", E::Cafe},
        {"Classroom1", E::Classroom1},
        {"Classroom2", E::Classroom2},
        {"ScienceLab", E::ScienceLab},
        {"Washroom", E::Washroom},
        {"Hallway", E::Hallway},
    }};
};

template <>
struct EnumNames<tabby::Props> {
    using E = tabby::Props;
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{{
        {"WateringCan", E::WateringCan},
        {"CoffeeMug", E::CoffeeMug},
    }};
};

template <>
struct EnumNames<tabby::TaskProp> {
    using E = tabby::TaskProp;
    // Ten pairs for the values 0 to 9; a prop added to TaskProp needs its pair here as well.
    static constexpr std::array<std::pair<std::string_view, E>, 10> values{{
        {"Nada", E::Nada},
        {"Book", E::Book},
        {"Tray", E::Tray},
        {"Soda", E::Soda},
        {"Chalk", E::Chalk},
        {"Crayon", E::Crayon},
        {"HandToy", E::HandToy},
        {"SandBucket", E::SandBucket},
        {"Bag", E::Bag},
        {"ThinkBubble", E::ThinkBubble},
    }};
};

}  // namespace platform
