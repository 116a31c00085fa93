// The ears of the scene (a marker on the camera) and the game-wide sound controls: master volume, and
// the pause that holds every source under the pause screen.
#pragma once

#include "platform/scene/Component.h"

namespace platform {

class Engine;

class AudioListener : public Component {
  public:
    // Master volume 0..1 of everything the engine plays.
    static float volume(Engine& engine);
    static void SetVolume(Engine& engine, float volume);
    // While paused, sources hold where they are (except those that ignore the listener's pause).
    static bool pause(Engine& engine);
    static void SetPause(Engine& engine, bool paused);

    // The same, on the current engine; reads 1 and false without one.
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace platform
