// One tween or sequence as the tween system runs it: timing, loops, callbacks, what it moves and who it
// belongs to. Game code holds it only through a Tween handle.
#pragma once

#include "platform/scene/Handle.h"
#include "platform/time/Clock.h"
#include "platform/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace platform {

class SceneObject;

class TweenCore {
  public:
    enum class Kind : uint8_t { Tweener, Sequence, Callback };
    // The span of an endless tween: far beyond any run, far from overflow.
    static constexpr Micros kForever = std::numeric_limits<Micros>::max() / 4;

    explicit TweenCore(Kind kind) : kind(kind) {}
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    const Kind kind;
    Micros duration = 0;  // one loop; for a sequence, the end of its last child or interval
    Micros delay = 0;     // before the first loop, after creation or a restart
    int loops = 1;        // below 0: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realTime = false;  // runs on real time, so also at time scale 0

    std::function<void()> onComplete;
    std::function<void()> onStepComplete;  // after every loop, the last one included
    // A tweener takes its start value when it first plays (after its delay), then applies eased progress.
    std::function<void()> start;
    std::function<void(float)> apply;
    std::function<void()> callback;  // a sequence's callback entry

    // The tween belongs to this thing: it ends quietly once it is gone (or, for an object, queued for
    // destruction).
    void AddLink(const Lifetime& owner, const SceneObject* object = nullptr);
    // Every owner of this tween and of its children is still there.
    bool Alive() const;
    // This tween or one of its children belongs to the thing behind `token`.
    bool BelongsTo(const LifeToken* token) const;

    // Sequences: puts a child at a time; the child's own delay shifts it further.
    void Insert(Micros at, const std::shared_ptr<TweenCore>& child);
    void AppendInterval(Micros interval);
    Micros lastInsert = 0;  // where the last child went, for Join

    // Delay excluded, loops included; kForever when endless.
    Micros TotalSpan() const;

    // Run state, kept by the system on top-level tweens.
    bool active = true;  // false once completed or killed
    bool nested = false;
    Micros elapsed = 0;  // since it began or restarted, delay included
    bool busy = false;   // inside its own update: kills and restarts wait for it to return
    bool killRequested = false;
    bool completeOnKill = false;
    bool restartRequested = false;
    std::weak_ptr<TweenCore> owner;  // a nested tween's top-level sequence

    // Moves to `position` (clamped to 0..TotalSpan()). Going forward it fires loop ends, callbacks of
    // sequences and, for nested tweens, their completion. Returns false once the tween was killed or lost
    // an owner on the way: the caller stops touching it.
    bool MoveTo(Micros position);
    // Back to the start values, without callbacks; the next move replays from the beginning.
    void Rewind();
    // An endless tween becomes one that ends with its current loop; true when it already stands at that
    // end (a loop just finished), in which case the end values are shown again without callbacks.
    bool EndWithCurrentLoop();
    Micros position() const { return position_; }
    bool rendered() const { return rendered_; }

  private:
    struct Link {
        std::shared_ptr<LifeToken> token;
        const SceneObject* object;  // read only while the token is alive
    };
    struct Child {
        std::shared_ptr<TweenCore> core;
        Micros start;
    };

    float Progress(Micros p) const;
    bool FireSteps(Micros from, Micros to, bool inclusive);
    bool MoveSequence(Micros from, Micros to, bool inclusive);
    bool RenderLoop(int64_t loop, Micros a, Micros b, bool inclusive, bool callbacks);
    bool Render(Micros from, Micros to, bool inclusive, bool callbacks);
    Micros Warp(Micros t) const;
    void SetRoot(TweenCore* root);
    bool Stopped() const;

    std::vector<Link> links_;
    std::vector<Child> children_;
    TweenCore* root_ = this;  // the top-level tween whose update is running
    bool started_ = false;
    bool rendered_ = false;
    Micros position_ = 0;
};

}  // namespace platform
