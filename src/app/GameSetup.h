// Builds a running game: an engine with every module, the game's components and the content folder.
#pragma once

#include "platform/scene/Engine.h"

#include <memory>
#include <string>
#include <vector>

namespace tabby {

// Registers every game component type and content check with an engine that has its modules installed.
void InstallGame(platform::Engine& engine);

// An engine with modules, game and content index; errors of the index go to `errors`.
std::unique_ptr<platform::Engine> CreateGameEngine(platform::EngineOptions options, std::vector<std::string>& errors);

// The content folder shipped with the game (overridable with --content).
std::string DefaultContentDir();

}  // namespace tabby
