// The kinds the whole game shares and content writes by name: teacher and kid states, item kinds for the
// cat's paw and for task matching, abilities, queue points and advert loading states.
#pragma once

#include "core/GameLayer.h"

#include "platform/content/ContentValues.h"

#include <array>
#include <string_view>
#include <utility>

namespace tabby {

// Gives the game's shared kinds fixed numbers and pairs those numbers with the texts used in
// content. Each enum in namespace tabby has an EnumNames specialisation in namespace platform,
// whose values array lists every enumerator once beside its spelling. ItemLabel is a separate path
// for PickableTypes alone: it turns a kind into display text by using its number as an index. A
// new kind therefore needs its enumerator and a row in the matching table with a larger array
// size, and a pickable also needs a label at the same position.
enum class TeacherState {
    Idle = 0,
    Walk = 1,
    ChasePlayer = 2,
    ChasePropSound = 3,
    CaughtPlayer = 4,
    performTask = 5,
    GetHit = 6,
    BurgerRun = 7,
    CatPawHit = 8,
};

// A kid's states repeat the teacher's and add walking with a tray.
enum class KidState {
    Idle = 0,
    Walk = 1,
    ChasePlayer = 2,
    ChasePropSound = 3,
    CaughtPlayer = 4,
    performTask = 5,
    GetHit = 6,
    BurgerRun = 7,
    CatPawHit = 8,
    // The one state with no teacher counterpart: 0 to 8 agree with TeacherState, but 9 cast to
    // TeacherState would match none of its enumerators.
    WalkingWithTray = 9,
};

// The kind of an offer volume and of the item in the cat's paw.
enum class PickableTypes {
    // Zero, so a value-initialised PickableTypes{} is None. ItemLabel gives it the empty text.
    None = 0,
    Tutorial = 1,
    Burger = 2,
    Book = 3,
    PaperBall = 4,
    DiscoBall = 5,
    Beehive = 6,
    WaterBottle = 7,
    Ketchup = 8,
    Cube = 9,
    Triangle = 10,
    Calculator = 11,
    GeometryBox = 12,
    Globe = 13,
    ColorBottle = 14,
    Dustbin = 15,
    Banana = 16,
    Plunger = 17,
    FartBomb = 18,
    ChalkPowder = 19,
    MetalUtensil = 20,
    Screwdriver = 21,
    Firecracker = 22,
    Soap = 23,
    Glue = 24,
    Confetti = 25,
    ChestKey = 26,
};

// What a player calls an item of that kind, for a screen that offers one (the flying inventory's card).
constexpr std::string_view ItemLabel(PickableTypes kind) {
    // Position is the only link between a label and its kind, so the order must follow the enum's
    // numbers: ColorBottle is 14 and entry 14 reads "Paint bottle". Tutorial (1) and Burger (2)
    // share the text "Burger", so a label can't be turned back into a kind. With fewer than 27
    // texts the array still compiles and leaves the last labels empty; with more it doesn't
    // compile.
    constexpr std::array<std::string_view, 27> labels{
        "",          "Burger",      "Burger",   "Book",          "Paper ball",   "Disco ball", "Bee hive",
        "Water bottle", "Ketchup",     "Cube",     "Triangle",      "Calculator",   "Geometry box", "Globe",
        "Paint bottle", "Dustbin",     "Banana",   "Plunger",       "Fart bomb",    "Chalk powder", "Metal utensil",
        "Screwdriver", "Firecracker", "Soap",   "Glue",          "Confetti",     "Chest key"};
    // A negative number wraps to a huge size_t here, so the single upper-bound test below rejects
    // it too.
    const auto i = static_cast<size_t>(kind);
    // A number past the table, such as 27, gives an empty view, the same answer as None. The
    // returned views point at string literals, so they outlive the local array.
    return i < labels.size() ? labels[i] : std::string_view{};
}

// The identity of a thrown or broken item, matched against a task's thrownItemName.
enum class ItemsEnums {
    None = 0,
    Plate = 1,
    Mug = 2,
    Glass = 3,
    Gift = 4,
    Pot = 5,
    Vase = 6,
    // Numbers aren't shared with PickableTypes even where names are: Book is 7 here and 3 there,
    // Screwdriver 19 and 21. Convert between the two enums name by name, never with a cast;
    // Burger, PaperBall, Cube, Triangle, Globe and Dustbin have no namesake here at all.
    Book = 7,
    Ball = 8,
    UVLight = 9,
    GarageDoorKey = 10,
    Blower = 11,
    NailPuller = 12,
    SleepingPills = 13,
    LaxativePills = 14,
    Crowbar = 15,
    Nails = 16,
    Plank = 17,
    CarFobBattery = 18,
    Screwdriver = 19,
    Charger = 20,
    Hammer = 21,
    Boxes = 22,
    Lamp = 23,
    Tutorial = 24,
    DiscoBall = 25,
    Beehive = 26,
    WaterBottle = 27,
    Ketchup = 28,
    ColorBottle = 29,
    GeometryBox = 30,
    Banana = 31,
    Calculator = 32,
    Plunger = 33,
    FartBomb = 34,
    ChalkPowder = 35,
    MetalUtensil = 36,
    Firecracker = 37,
    Soap = 38,
    Glue = 39,
    Confetti = 40,
    ChestKey = 41,
};

// None is zero, so a value-initialised AbilityType{} means no ability.
enum class AbilityType { None = 0, Balloon = 1, Cake = 2, FireBurger = 3, Iron = 4 };

// Has no None: zero is FoodCounter, so a zeroed value reads as a real queue point and can't stand
// for "not set".
enum class QueuePointTypes { FoodCounter = 0, VendingMachine = 1, Slide = 2 };

// Zero is NotLoaded, so a zeroed status starts before any loading. NoInventory is a separate value
// from NotLoaded, and code that tests for one doesn't cover the other.
enum class AdLoadingStatus { NotLoaded = 0, Loading = 1, Loaded = 2, NoInventory = 3 };

}  // namespace tabby

namespace platform {
class ContentRegistry;

// A specialisation has to live in the primary template's namespace, hence platform here and the
// tabby:: prefix. It must also be declared before anything uses EnumNames for this enum, which
// keeping it in the enum's own header ensures.
template <>
struct EnumNames<tabby::TeacherState> {
    using E = tabby::TeacherState;
    // Keep the size equal to the number of rows. Too many rows fail to compile, but too few leave
    // trailing pairs of an empty name and value zero, here a second, nameless Idle. The outer
    // braces are the std::array's and the inner ones its built-in array's; the nested pairs need
    // both.
    static constexpr std::array<std::pair<std::string_view, E>, 9> values{{
        {"Idle", E::Idle},
        {"Walk", E::Walk},
        {"ChasePlayer", E::ChasePlayer},
        {"ChasePropSound", E::ChasePropSound},
        {"CaughtPlayer", E::CaughtPlayer},
        {"performTask", E::performTask},
        {"GetHit", E::GetHit},
        {"BurgerRun", E::BurgerRun},
        {"CatPawHit", E::CatPawHit},
    }};
};

template <>
struct EnumNames<tabby::KidState> {
    using E = tabby::KidState;
    // The teacher's nine rows are repeated because KidState is a distinct type; a state added to
    // both enums needs a row in both tables.
    static constexpr std::array<std::pair<std::string_view, E>, 10> values{{
        {"Idle", E::Idle},
        {"Walk", E::Walk},
        {"ChasePlayer", E::ChasePlayer},
        {"ChasePropSound", E::ChasePropSound},
        {"CaughtPlayer", E::CaughtPlayer},
        {"performTask", E::performTask},
        {"GetHit", E::GetHit},
        {"BurgerRun", E::BurgerRun},
        {"CatPawHit", E::CatPawHit},
        {"WalkingWithTray", E::WalkingWithTray},
    }};
};

template <>
struct EnumNames<tabby::PickableTypes> {
    using E = tabby::PickableTypes;
    // These are the enumerators' spellings, not the player's labels: content writes "ColorBottle",
    // while ItemLabel shows "Paint bottle". Changing a text here changes what content has to
    // write.
    static constexpr std::array<std::pair<std::string_view, E>, 27> values{{
        {"None", E::None},
        {"Tutorial", E::Tutorial},
        {"Burger", E::Burger},
        {"Book", E::Book},
        {"PaperBall", E::PaperBall},
        {"DiscoBall", E::DiscoBall},
        {"Beehive", E::Beehive},
        {"WaterBottle", E::WaterBottle},
        {"Ketchup", E::Ketchup},
        {"Cube", E::Cube},
        {"Triangle", E::Triangle},
        {"Calculator", E::Calculator},
        {"GeometryBox", E::GeometryBox},
        {"Globe", E::Globe},
        {"ColorBottle", E::ColorBottle},
        {"Dustbin", E::Dustbin},
        {"Banana", E::Banana},
        {"Plunger", E::Plunger},
        {"FartBomb", E::FartBomb},
        {"ChalkPowder", E::ChalkPowder},
        {"MetalUtensil", E::MetalUtensil},
        {"Screwdriver", E::Screwdriver},
        {"Firecracker", E::Firecracker},
        {"Soap", E::Soap},
        {"Glue", E::Glue},
        {"Confetti", E::Confetti},
        {"ChestKey", E::ChestKey},
    }};
};

template <>
struct EnumNames<tabby::ItemsEnums> {
    using E = tabby::ItemsEnums;
    // Some texts also stand in the PickableTypes table with another number: "DiscoBall" is 25 here
    // and 5 there. The enum whose table is consulted decides the meaning, so a name valid for one
    // may be absent from the other, as "PaperBall" is here.
    static constexpr std::array<std::pair<std::string_view, E>, 42> values{{
        {"None", E::None},
        {"Plate", E::Plate},
        {"Mug", E::Mug},
        {"Glass", E::Glass},
        {"Gift", E::Gift},
        {"Pot", E::Pot},
        {"Vase", E::Vase},
        {"Book", E::Book},
        {"Ball", E::Ball},
        {"UVLight", E::UVLight},
        {"GarageDoorKey", E::GarageDoorKey},
        {"Blower", E::Blower},
        {"NailPuller", E::NailPuller},
        {"SleepingPills", E::SleepingPills},
        {"LaxativePills", E::LaxativePills},
        {"Crowbar", E::Crowbar},
        {"Nails", E::Nails},
        {"Plank", E::Plank},
        {"CarFobBattery", E::CarFobBattery},
        {"Screwdriver", E::Screwdriver},
        {"Charger", E::Charger},
        {"Hammer", E::Hammer},
        {"Boxes", E::Boxes},
        {"Lamp", E::Lamp},
        {"Tutorial", E::Tutorial},
        {"DiscoBall", E::DiscoBall},
        {"Beehive", E::Beehive},
        {"WaterBottle", E::WaterBottle},
        {"Ketchup", E::Ketchup},
        {"ColorBottle", E::ColorBottle},
        {"GeometryBox", E::GeometryBox},
        {"Banana", E::Banana},
        {"Calculator", E::Calculator},
        {"Plunger", E::Plunger},
        {"FartBomb", E::FartBomb},
        {"ChalkPowder", E::ChalkPowder},
        {"MetalUtensil", E::MetalUtensil},
        {"Firecracker", E::Firecracker},
        {"Soap", E::Soap},
        {"Glue", E::Glue},
        {"Confetti", E::Confetti},
        {"ChestKey", E::ChestKey},
    }};
};

template <>
struct EnumNames<tabby::AbilityType> {
    using E = tabby::AbilityType;
    // Each row names its enumerator, so row order doesn't affect which value a text is paired
    // with, unlike the labels in ItemLabel.
    static constexpr std::array<std::pair<std::string_view, E>, 5> values{{
        {"None", E::None},
        {"Balloon", E::Balloon},
        {"Cake", E::Cake},
        {"FireBurger", E::FireBurger},
        {"Iron", E::Iron},
    }};
};

template <>
struct EnumNames<tabby::QueuePointTypes> {
    using E = tabby::QueuePointTypes;
    static constexpr std::array<std::pair<std::string_view, E>, 3> values{{
        {"FoodCounter", E::FoodCounter},
        {"VendingMachine", E::VendingMachine},
        {"Slide", E::Slide},
    }};
};

template <>
struct EnumNames<tabby::AdLoadingStatus> {
    using E = tabby::AdLoadingStatus;
    static constexpr std::array<std::pair<std::string_view, E>, 4> values{{
        {"NotLoaded", E::NotLoaded},
        {"Loading", E::Loading},
        {"Loaded", E::Loaded},
        {"NoInventory", E::NoInventory},
    }};
};

}  // namespace platform
