// A first look at a JSON text before it is built into a tree: is it JSON at all, and are its lists and
// objects nested no deeper than a limit, so a hostile file cannot take the stack or the memory.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct JsonShape {
    bool tooDeep = false;     // nested deeper than the limit (the look stops there)
    std::string parseError;   // the parser's own words, when it is no JSON; empty otherwise
    bool ok() const { return !tooDeep && parseError.empty(); }
};

JsonShape LookAtJson(std::string_view text, int maxDepth);

}  // namespace platform
