// The system browser. Only web addresses (http and https) are ever handed over: an address that names a
// file, runs script or starts another program is refused with one warning.
#pragma once

#include <string>
#include <vector>

namespace platform {

class DebugLog;

// Whether `url` is an http or https address with a host (scheme letter case ignored).
bool IsWebAddress(const std::string& url);

class BrowserService {
  public:
    virtual ~BrowserService() = default;
    // True when the address was handed to the browser.
    bool OpenURL(const std::string& url);

  protected:
    explicit BrowserService(DebugLog& debug) : debug_(debug) {}
    virtual bool Open(const std::string& url) = 0;
    DebugLog& debug_;
};

// The window's browser: SDL_OpenURL.
class SdlBrowser : public BrowserService {
  public:
    explicit SdlBrowser(DebugLog& debug) : BrowserService(debug) {}

  protected:
    bool Open(const std::string& url) override;
};

// Headless runs and tests: remembers what would have been opened.
class RecordingBrowser : public BrowserService {
  public:
    explicit RecordingBrowser(DebugLog& debug) : BrowserService(debug) {}
    const std::vector<std::string>& opened() const { return opened_; }

  protected:
    bool Open(const std::string& url) override;

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
