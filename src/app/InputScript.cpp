// Devices played from a file, through SDL's event queue.
#include "app/InputScript.h"

#ifdef TABBY_HAS_WINDOW
#include <SDL2/SDL.h>
#endif

#include <fstream>
#include <sstream>

namespace tabby {

// Parses the whole file up front and stops at the first bad line, so PushDue only meets events
// that passed these checks. `error` is written only on failure, so the caller passes it in empty.
InputScript::InputScript(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read the input script " + file;
        return;
    }
    std::string line;
    int number = 0;
    double last = 0;
    // Captures `number` by reference, so the message carries the line being read. Clearing the
    // events drops the good lines before it too, and done() is then true at once.
    auto fail = [&](const std::string& why) {
        error = file + ":" + std::to_string(number) + ": " + why;
        events_.clear();
    };
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::string first;
        // A line of spaces yields no word and is skipped; an indented # counts as a comment as
        // well.
        if (!(words >> first) || first[0] == '#') continue;
        Event e;
        try {
            size_t used = 0;
            e.seconds = std::stod(first, &used);
            // stod stops at the first character it cannot use: "3.5s" uses 3 of 4 characters and
            // is refused. The negated comparison also turns away NaN, which `< 0` would let
            // through.
            if (used != first.size() || !(e.seconds >= 0)) throw std::invalid_argument(first);
        } catch (const std::exception&) {
            fail("\"" + first + "\" is not a number of seconds");
            return;
        }
        // Equal times pass and keep their file order. PushDue stops at the first event not yet
        // due, so an earlier time further down would be held back.
        if (e.seconds < last) {
            fail("the lines are not in the order of their times");
            return;
        }
        last = e.seconds;
        std::string what, a, b;
        words >> what;
        if (what == "key") {
            words >> a >> b;
            if (a != "down" && a != "up") {
                fail("a key goes down or up");
                return;
            }
            e.kind = a == "down" ? Kind::KeyDown : Kind::KeyUp;
#ifdef TABBY_HAS_WINDOW
            e.key = SDL_GetKeyFromName(b.c_str());
            e.code = SDL_GetScancodeFromName(b.c_str());
            if (e.key == SDLK_UNKNOWN || e.code == SDL_SCANCODE_UNKNOWN) {
                fail("no key is named \"" + b + "\"");
                return;
            }
#endif
        } else if (what == "mouse") {
            words >> a >> b >> e.x >> e.y;
            // One test covers all four reads, since a failed extraction leaves the stream failed
            // for the rest.
            if (!words) {
                fail("a mouse line is: mouse down|up left|right X Y");
                return;
            }
            if (a != "down" && a != "up") {
                fail("a mouse button goes down or up");
                return;
            }
            if (b != "left" && b != "right") {
                fail("the mouse buttons are left and right");
                return;
            }
            e.kind = a == "down" ? Kind::MouseDown : Kind::MouseUp;
            e.button = b == "left" ? 1 : 3;  // SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT
        } else if (what == "move") {
            words >> e.x >> e.y;
            if (!words) {
                fail("a move line is: move X Y");
                return;
            }
            e.kind = Kind::Move;
        } else {
            fail("\"" + what + "\" is not key, mouse or move");
            return;
        }
        events_.push_back(e);
    }
    if (events_.empty() && error.empty()) error = "the input script " + file + " holds no events";
}

#ifdef TABBY_HAS_WINDOW
void InputScript::PushDue(double seconds) {
    while (next_ < events_.size() && events_[next_].seconds <= seconds) {
        const Event& e = events_[next_++];
        SDL_Event s{};
        switch (e.kind) {
            case Kind::KeyDown:
            case Kind::KeyUp:
                s.type = e.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
                s.key.state = e.kind == Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
                s.key.keysym.sym = e.key;
                s.key.keysym.scancode = static_cast<SDL_Scancode>(e.code);
                break;
            case Kind::MouseDown:
            case Kind::MouseUp:
                s.type = e.kind == Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
                s.button.button = static_cast<Uint8>(e.button);
                s.button.state = e.kind == Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
                s.button.clicks = 1;
                s.button.x = e.x;
                s.button.y = e.y;
                // Left is mask 1 and right is mask 4, so both held give 5; later moves carry this
                // state, which makes them drags.
                if (e.kind == Kind::MouseDown)
                    buttons_ |= SDL_BUTTON(e.button);
                else
                    buttons_ &= ~SDL_BUTTON(e.button);
                mouseX_ = e.x;
                mouseY_ = e.y;
                break;
            case Kind::Move:
                s.type = SDL_MOUSEMOTION;
                s.motion.state = buttons_;
                s.motion.x = e.x;
                s.motion.y = e.y;
                // Taken before the stored position changes: from 600,400 to 610,400 gives 10 and
                // 0. A first move is measured from 0,0.
                s.motion.xrel = e.x - mouseX_;
                s.motion.yrel = e.y - mouseY_;
                mouseX_ = e.x;
                mouseY_ = e.y;
                break;
        }
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&s);
    }
}
#endif

}  // namespace tabby
