// Listens, beside the teacher's own receiver, to the animation events that end her reactions, and notes
// when each was raised.
#pragma once

#include "platform/content/Registry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

#include <map>
#include <string>
#include <vector>

namespace tabby::testing {

class EventProbe : public platform::Component {
  public:
    // Game-time seconds of every call, by event name.
    std::map<std::string, std::vector<double>> raised;

    bool Raised(const std::string& name) const { return raised.count(name) != 0; }
    double First(const std::string& name) const {
        auto it = raised.find(name);
        return it == raised.end() ? -1.0 : it->second.front();
    }
    int Count(const std::string& name) const {
        auto it = raised.find(name);
        return it == raised.end() ? 0 : static_cast<int>(it->second.size());
    }

    void Note(const char* name) { raised[name].push_back(engine().clock().time()); }
    void MovementStartAgain() { Note("MovementStartAgain"); }
    void RestartMissKrumb() { Note("RestartMissKrumb"); }
    void EndofAbilityAnimationUsedAsPerNeed() { Note("EndofAbilityAnimationUsedAsPerNeed"); }
    void EndOfHit() { Note("EndOfHit"); }
    void PlayKetchupRunAnimation() { Note("PlayKetchupRunAnimation"); }
    void PlayPlungerRunAnimation() { Note("PlayPlungerRunAnimation"); }
    void PlayRunGPAnimation() { Note("PlayRunGPAnimation"); }

    // Puts a probe on the teacher's model (registering the type once per engine).
    static EventProbe& On(platform::Engine& engine, platform::SceneObject& model) {
        if (!engine.registry().Find("EventProbe"))
            engine.registry()
                .Register<EventProbe>("EventProbe")
                .Op("MovementStartAgain", &EventProbe::MovementStartAgain)
                .Op("RestartMissKrumb", &EventProbe::RestartMissKrumb)
                .Op("EndofAbilityAnimationUsedAsPerNeed", &EventProbe::EndofAbilityAnimationUsedAsPerNeed)
                .Op("EndOfHit", &EventProbe::EndOfHit)
                .Op("PlayKetchupRunAnimation", &EventProbe::PlayKetchupRunAnimation)
                .Op("PlayPlungerRunAnimation", &EventProbe::PlayPlungerRunAnimation)
                .Op("PlayRunGPAnimation", &EventProbe::PlayRunGPAnimation);
        return *model.AddComponent<EventProbe>();
    }
};

}  // namespace tabby::testing
