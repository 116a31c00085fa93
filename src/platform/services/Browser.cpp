// The system browser behind a check that only web pages are opened.
#include "platform/services/Browser.h"

#include "platform/services/Services.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {

bool IsWebAddress(const std::string& url) {
    size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    if (url.compare(colon, 3, "://") != 0) return false;
    // A host must follow; control characters and spaces never belong in an address handed to another program.
    const std::string rest = url.substr(colon + 3);
    if (rest.empty() || rest[0] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool BrowserService::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        debug_.Warning("browser: \"" + url + "\" is not an http or https address; not opened");
        return false;
    }
    return Open(url);
}

bool SdlBrowser::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        debug_.Warning("browser: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    debug_.Info("browser: opened " + url);
    return true;
}

bool RecordingBrowser::Open(const std::string& url) {
    opened_.push_back(url);
    debug_.Info("browser: would open " + url + " (no window)");
    return true;
}

}  // namespace platform
