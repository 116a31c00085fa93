// The consent service. The game asks for consent without ever waiting on a form: the local service only
// notes the request, and a real consent flow would answer later through the game's main-thread relay.
#pragma once

#include <functional>

namespace platform {

class DebugLog;

class ConsentService {
  public:
    virtual ~ConsentService() = default;
    // Never blocks; `answer` (a consent status) may never be called.
    virtual void Request(std::function<void(int)> answer) = 0;
    virtual void LoadForm() = 0;
    virtual int requests() const = 0;
};

class LocalConsent : public ConsentService {
  public:
    explicit LocalConsent(DebugLog& debug) : debug_(debug) {}
    void Request(std::function<void(int)> answer) override;
    void LoadForm() override;
    int requests() const override { return requests_; }

  private:
    DebugLog& debug_;
    int requests_ = 0;
};

}  // namespace platform
