// The content checker's look at the level templates.
#include "core/LevelContentCheck.h"

#include "core/LevelData.h"
#include "core/LevelManager.h"
#include "core/LevelTable.h"
#include "platform/content/Library.h"
#include "platform/scene/Engine.h"

#include <cctype>

namespace tabby {

namespace {

// Builds each level template in the running engine and collects content faults as text, without
// stopping at the first. Run first checks that the expected templates exist, then goes through all
// library resources whose names pass IsLevelResource: "Tutorial", or "Level " followed by digits
// alone, so "Level 12" passes and "Level 3b" doesn't. Each built template's LevelData is examined,
// its tasks by CheckTask, and the object is destroyed before the next one. All steps append to the
// caller's errors list, where file and JSON path locate a level's fault.
bool IsLevelResource(const std::string& name) {
    if (name == "Tutorial") return true;
    const std::string prefix = "Level ";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// The faults of one task; `last` tells whether it is the level's last task.
void CheckTask(const Tasks& task, bool last, const std::string& where, std::vector<std::string>& errors) {
    // Counts the flags that are set only to catch a task with none; several kinds on one task are
    // accepted.
    int kinds = 0;
    for (TaskKind kind : Tasks::Kinds()) {
        if (!task.Flag(kind)) continue;
        ++kinds;
        // The smallest accepted target is 1, and only set flags are tested: a target of 0 is
        // ignored while its flag is off.
        if (task.Target(kind) < 1)
            errors.push_back(where + ": " + Tasks::FlagName(kind) + " is set but " + Tasks::TargetName(kind) +
                             " is " + std::to_string(task.Target(kind)) +
                             ": the task could never be finished");
    }
    if (kinds == 0) errors.push_back(where + ": no kind flag is set: no prank can count for this task");
    if (task.taskDescription.empty()) errors.push_back(where + ": taskDescription is empty");
    if (task.throwOrBrakeItems && task.thrownItemName.empty())
        errors.push_back(where + ": throwOrBrakeItems lists no thrownItemName: no item would count");
    // The teacher-hit and prank detectors count a listed item a second time.
    if (!task.throwOrBrakeItems && !task.thrownItemName.empty())
        errors.push_back(where +
                         ": thrownItemName is only for throwOrBrakeItems tasks: listed items count twice");
    // The food fight hides the cafeteria and its items; a throw or break skips the next line's refresh.
    if (!last && task.foodFight) errors.push_back(where + ": a foodFight task must be its level's last task");
    if (!last && task.throwOrBrakeItems)
        errors.push_back(where + ": a throwOrBrakeItems task must be its level's last task");
}

}  // namespace

// Without a current engine no template can be built, so it returns with errors untouched; an empty
// list then doesn't mean the levels were checked.
void LevelContentCheck::Run(platform::ContentLibrary& library, std::vector<std::string>& errors) {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return;
    std::vector<std::string> needed = {"Tutorial"};
    for (int n = 1; n <= LevelTable::AuthoredLevels(); ++n)
        needed.push_back(LevelManager::LevelResourceName(n));
    for (auto& name : needed)
        if (!library.HasResource(name))
            errors.push_back("resources: the level template \"" + name + "\" is missing");

    // Covers templates numbered above AuthoredLevels too, since it goes by name and not by the
    // needed list.
    for (const std::string& name : library.ResourceNames()) {
        if (!IsLevelResource(name)) continue;
        const std::string file = library.ResourceFile(name).generic_string();
        std::vector<std::string> ignored;  // a broken file is reported by the loader's own check
        const platform::json* doc = library.Document(file, ignored);
        if (!doc || !doc->is_object()) continue;
        platform::LoadContext ctx(*engine, file);
        platform::SceneObject* root = library.BuildObject(*doc, nullptr, ctx, "");
        if (!root) continue;
        // The root is registered before the fixups run, and the LevelData fields are read only
        // after them.
        ctx.roots = {root};
        ctx.RunFixups();

        // JSON path of the LevelData fields, for messages only. As the third component it is
        // "/components/2/fields", so its first task is reported under
        // "/components/2/fields/tasks/0".
        std::string pointer = "";
        if (auto it = doc->find("components"); it != doc->end() && it->is_array())
            for (size_t i = 0; i < it->size(); ++i)
                if ((*it)[i].is_object() && (*it)[i].value("type", platform::json()) == "LevelData")
                    pointer = "/components/" + std::to_string(i) + "/fields";
        LevelData* level = root->GetComponent<LevelData>();
        if (!level) {
            errors.push_back(file + ": the root has no LevelData");
        } else if (level->tasks.empty()) {
            errors.push_back(file + ": " + pointer +
                             "/tasks: the level has no task and could never be completed");
        } else {
            // With three tasks, k = 2 is the last; a single task counts as last, so it may be a
            // food fight.
            for (size_t k = 0; k < level->tasks.size(); ++k)
                CheckTask(level->tasks[k], k + 1 == level->tasks.size(),
                          file + ": " + pointer + "/tasks/" + std::to_string(k), errors);
            // The size is cast to int to keep the comparison signed. Three tasks allow 0 to 2.
            if (level->taskNo < 0 || level->taskNo >= static_cast<int>(level->tasks.size()))
                errors.push_back(file + ": " + pointer + "/taskNo: " + std::to_string(level->taskNo) +
                                 " is not the index of a task");
            if (!level->playerSpawnPoint)
                errors.push_back(file + ": " + pointer + "/playerSpawnPoint: not set");
        }
        // Reached on every path once a root is built, even without LevelData, so no template stays
        // in the engine.
        engine->Destroy(root);
    }
}

}  // namespace tabby
