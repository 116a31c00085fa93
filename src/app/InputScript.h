// Devices played from a file: keyboard and mouse events at moments of game time, put on SDL's own event
// queue so the window handles them exactly as a player's (the window tests drive the real game with it).
//
// One event a line, `SECONDS WHAT ...`, SECONDS being the unscaled game time of the session (it runs on
// while the game is paused); blank lines and lines starting with # are skipped:
//   3.5 key down W          a key by SDL's name ("W", "Space", "Return", "Escape", "Left")
//   4.2 key up W
//   5.0 mouse down right 600 400   a button (left, right) at a window pixel
//   5.1 move 610 400               the mouse to a window pixel (moves with a button down drag)
//   6.0 mouse up right 700 400
// Lines must come in the order of their times.
#pragma once

#ifdef TABBY_HAS_WINDOW
#include <SDL2/SDL_events.h>
#endif

#include <string>
#include <vector>

namespace tabby {

class InputScript {
  public:
    // Reads the file; a line it cannot read is `error` ("FILE:LINE: what is wrong") and the script is empty.
    InputScript(const std::string& file, std::string& error);

    bool done() const { return next_ >= events_.size(); }
#ifdef TABBY_HAS_WINDOW
    // Pushes onto SDL's queue every event due by `seconds` of game time, in order.
    void PushDue(double seconds);
#endif

  private:
    enum class Kind { KeyDown, KeyUp, MouseDown, MouseUp, Move };
    struct Event {
        double seconds = 0;
        Kind kind = Kind::Move;
        int key = 0;     // SDL_Keycode
        int code = 0;    // SDL_Scancode
        int button = 0;  // SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT
        int x = 0, y = 0;
    };
    std::vector<Event> events_;
    size_t next_ = 0;
    int mouseX_ = 0, mouseY_ = 0;
    unsigned buttons_ = 0;  // SDL_BUTTON masks held
};

}  // namespace tabby
