// Builds a running game: an engine with every module, the game's components and the content folder.
#include "app/GameSetup.h"

#include "audio/AudioComponents.h"
#include "core/Constant.h"
#include "core/CoreComponents.h"
#include "costumes/CostumesComponents.h"
#include "kids/KidsComponents.h"
#include "monetisation/MonetisationComponents.h"
#include "platform/audio/AudioClips.h"
#include "platform/content/Library.h"
#include "platform/setup/Modules.h"
#include "player/PlayerComponents.h"
#include "presentation/PresentationComponents.h"
#include "props/PropsComponents.h"
#include "teacher/TeacherComponents.h"
#include "ui/UiComponents.h"

#include <cstdlib>

namespace tabby {

void InstallGame(platform::Engine& engine) {
    auto& registry = engine.registry();
    RegisterCoreComponents(registry);
    RegisterUiComponents(registry);
    RegisterAudioComponents(registry);
    RegisterMonetisationComponents(registry);
    RegisterPlayerComponents(registry);
    RegisterCostumesComponents(registry);
    RegisterTeacherComponents(engine);
    RegisterKidsComponents(engine);
    RegisterPropsComponents(registry);
    RegisterPresentationComponents(registry);
}

std::unique_ptr<platform::Engine> CreateGameEngine(platform::EngineOptions options, std::vector<std::string>& errors) {
    if (options.contentDir.empty()) options.contentDir = DefaultContentDir();
    auto engine = std::make_unique<platform::Engine>(std::move(options));
    platform::InstallEngineModules(*engine);
    // One sound bank a process: the bot's entries and the window's sessions each make an engine, and a
    // clip made for one is the same clip for the next.
    static const auto soundBank = std::make_shared<platform::SoundBank>();
    if (auto* clips = platform::AudioClips::Of(*engine)) clips->ShareBank(soundBank);
    InstallGame(*engine);
    engine->content().LoadIndex(errors);
    return engine;
}

std::string DefaultContentDir() {
    // An empty variable counts as unset, so the folder then comes from the name compiled into the
    // program.
    if (const char* env = std::getenv("TABBY_CONTENT_DIR"); env && *env) return env;
    return TABBY_CONTENT_DIR;
}

}  // namespace tabby
