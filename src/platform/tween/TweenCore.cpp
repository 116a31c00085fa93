// How a tween or a sequence moves through its loops: positions, yoyo, callbacks, start values.
#include "platform/tween/TweenCore.h"

#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Carries a tween from its last position to a new one and applies whatever lies between. MoveTo is
// the way in: a tweener turns the position into eased progress, while a sequence splits the
// distance at loop boundaries in MoveSequence and passes each piece through RenderLoop and Render
// to its children's own MoveTo. Children share the top-level tween through root_, so a kill made
// in a callback stops the whole tree. A false return travels straight back up, and each caller on
// the way must stop at once.
void TweenCore::AddLink(const Lifetime& owner, const SceneObject* object) {
    links_.push_back({owner.lifeToken(), object});
}

// One lost owner anywhere in the tree ends the whole sequence. The token is tested first because
// object may be read only while it is alive.
bool TweenCore::Alive() const {
    for (auto& l : links_)
        if (!l.token->alive || (l.object && l.object->IsDestroyed())) return false;
    for (auto& c : children_)
        if (!c.core->Alive()) return false;
    return true;
}

bool TweenCore::BelongsTo(const LifeToken* token) const {
    for (auto& l : links_)
        if (l.token.get() == token) return true;
    for (auto& c : children_)
        if (c.core->BelongsTo(token)) return true;
    return false;
}

// An endless tween of zero length spans 0, not kForever, so it completes on its first move. A loop
// count of 0 plays once.
Micros TweenCore::TotalSpan() const {
    if (loops < 0) return duration > 0 ? kForever : 0;
    return duration * std::max(loops, 1);
}

// Nested sequences pass the root down, so even the deepest child reads the outermost tween's flags
// in Stopped.
void TweenCore::SetRoot(TweenCore* root) {
    root_ = root;
    for (auto& c : children_) c.core->SetRoot(root);
}

void TweenCore::Insert(Micros at, const std::shared_ptr<TweenCore>& child) {
    // An endless child would hide everything after it.
    if (child->loops < 0) child->loops = 1;
    // The delay becomes part of the start: at 500 with a delay of 200 the child starts at 700.
    // lastInsert stays at 500, so a joined tween lines up with the time before the delay.
    Micros start = std::max<Micros>(0, at) + child->delay;
    child->delay = 0;
    // Makes TweenSystem skip the child and drop it from its list, so only the sequence moves it.
    child->nested = true;
    child->SetRoot(root_);
    children_.push_back({child, start});
    duration = std::max(duration, start + child->TotalSpan());
    lastInsert = std::max<Micros>(0, at);
}

void TweenCore::AppendInterval(Micros interval) {
    lastInsert = duration;
    duration += std::max<Micros>(0, interval);
}

// Reads the root because kills are refused on nested tweens. A restart request does not count, so
// the current move still runs to its end first.
bool TweenCore::Stopped() const {
    return !root_->active || root_->killRequested;
}

float TweenCore::Progress(Micros p) const {
    if (duration <= 0) return 1.0f;
    int64_t loop;
    Micros local;
    // At the very end the last loop counts as full. Otherwise two loops of 100 at position 200
    // would give loop 2 at 0 instead of loop 1 at 100.
    if (loops >= 0 && p >= TotalSpan()) {
        loop = std::max(loops, 1) - 1;
        local = duration;
    } else {
        loop = p / duration;
        local = p - loop * duration;
    }
    float f = static_cast<float>(static_cast<double>(local) / static_cast<double>(duration));
    // With loops of 100, position 130 is 0.3 into loop 1 and becomes 0.7.
    if (loopType == LoopType::Yoyo && (loop & 1)) f = 1.0f - f;
    return f;
}

bool TweenCore::FireSteps(Micros from, Micros to, bool inclusive) {
    int64_t count;
    if (duration <= 0) {
        count = inclusive ? 1 : 0;
    } else {
        Micros total = TotalSpan();
        // Counts the loop ends passed: from 50 to 250 with loops of 100 gives 2 - 0 = 2. An end
        // exactly at `from` was counted by the move that reached it.
        count = std::min(to, total) / duration - std::min(from, total) / duration;
    }
    for (int64_t i = 0; i < count; ++i) {
        if (onStepComplete) onStepComplete();
        if (Stopped()) return false;
    }
    return true;
}

bool TweenCore::MoveTo(Micros target) {
    if (Stopped() || !Alive()) return false;
    Micros total = TotalSpan();
    target = std::clamp<Micros>(target, 0, total);
    // The first move includes its starting point, so callbacks at time 0 fire and a zero-length
    // tween still plays.
    bool inclusive = !rendered_;
    Micros from = rendered_ ? position_ : 0;
    if (rendered_ && target == from) return true;
    rendered_ = true;
    position_ = target;
    if (kind == Kind::Callback) return true;  // fired by its sequence
    if (kind == Kind::Sequence) {
        if (!MoveSequence(from, target, inclusive)) return false;
    } else {
        if (!started_) {
            // Stays set through Rewind, so a restart reuses the start values taken on the first
            // play.
            started_ = true;
            if (start) start();
        }
        if (apply) apply(Evaluate(ease, Progress(target)));
        if ((target > from || inclusive) && !FireSteps(from, target, inclusive)) return false;
    }
    // Top-level tweens are left out here: TweenSystem calls their onComplete.
    if (nested && target == total && (from < total || inclusive) && onComplete) {
        onComplete();
        if (Stopped()) return false;
    }
    return !Stopped();
}

void TweenCore::Rewind() {
    if (rendered_) MoveTo(0);
    rendered_ = false;
    position_ = 0;
}

bool TweenCore::EndWithCurrentLoop() {
    if (loops >= 0 || duration <= 0) return false;
    // Rounds up to the loop in progress: position 250 with loops of 100 gives 3, and exactly 200
    // gives 2, which is already the end.
    loops = static_cast<int>(std::max<Micros>(1, (position_ + duration - 1) / duration));
    if (!rendered_ || position_ != TotalSpan()) return false;
    // At a loop boundary the next loop has already begun: show the end of the one that finished.
    if (kind == Kind::Tweener) {
        if (apply) apply(Evaluate(ease, Progress(position_)));
    } else if (kind == Kind::Sequence && loopType == LoopType::Restart) {
        Render(0, Warp(duration), false, false);
    }
    return true;
}

// Eases the time of the sequence as a whole, on top of each child's own ease. Where the eased time
// falls, Render takes its backward path.
Micros TweenCore::Warp(Micros t) const {
    if (ease == Ease::Linear || duration <= 0) return t;
    double f = static_cast<double>(t) / static_cast<double>(duration);
    return std::llround(static_cast<double>(duration) * Evaluate(ease, static_cast<float>(f)));
}

bool TweenCore::RenderLoop(int64_t loop, Micros a, Micros b, bool inclusive, bool callbacks) {
    // A yoyo's odd loops run the sequence backward; its callbacks fire on the way forward only.
    bool backward = loopType == LoopType::Yoyo && (loop & 1);
    // In a backward loop of 100, raw 20 to 60 becomes 80 to 40.
    auto directed = [&](Micros raw) { return Warp(backward ? duration - raw : raw); };
    return Render(directed(a), directed(b), inclusive, callbacks && !backward);
}

bool TweenCore::MoveSequence(Micros from, Micros to, bool inclusive) {
    const Micros d = duration;
    if (d <= 0) {
        // Only callbacks and instant children: they all happen on the first move.
        if (!inclusive) return true;
        if (!Render(0, 0, true, true)) return false;
        return FireSteps(0, 0, true);
    }
    // Capping the loop index keeps a position at the very end inside the last loop instead of one
    // past it.
    const int64_t lastLoop = loops < 0 ? std::numeric_limits<int64_t>::max() : std::max(loops, 1) - 1;
    if (to >= from) {
        Micros cur = from;
        bool incl = inclusive;
        while (true) {
            int64_t k = std::min(cur / d, lastLoop);
            Micros ls = k * d, le = ls + d;
            Micros segEnd = std::min(to, le);
            if (!RenderLoop(k, cur - ls, segEnd - ls, incl, true)) return false;
            incl = false;
            // Requires that this piece really crossed the boundary, so a loop end is reported
            // once.
            if (segEnd == le && cur < le) {
                if (onStepComplete) {
                    onStepComplete();
                    if (Stopped()) return false;
                }
                if (k < lastLoop) {
                    // The next loop starts here: a restart goes back to the start values first.
                    if (loopType == LoopType::Restart && !Render(Warp(d), 0, false, false)) return false;
                    // The empty step from 0 to 0 is inclusive, so callbacks at the start of the
                    // new loop fire even when the tick ends exactly on the boundary.
                    if (!RenderLoop(k + 1, 0, 0, true, true)) return false;
                }
            }
            cur = segEnd;
            if (cur >= to) break;
        }
        return true;
    }
    // Backward: only inside a yoyo parent or while rewinding; no callbacks.
    Micros cur = from;
    while (true) {
        // The loop that ends at cur is the one to run back through: at 200 with loops of 100, 199
        // / 100 picks loop 1.
        int64_t k = cur == 0 ? 0 : std::min((cur - 1) / d, lastLoop);
        Micros ls = k * d;
        Micros segEnd = std::max(to, ls);
        if (!RenderLoop(k, cur - ls, segEnd - ls, false, false)) return false;
        if (segEnd == ls && cur > ls && k > 0 && loopType == LoopType::Restart) {
            // Into the previous loop from its end: everything jumps to its end values.
            if (!Render(0, Warp(d), false, false)) return false;
        }
        cur = segEnd;
        if (cur <= to) break;
    }
    return true;
}

bool TweenCore::Render(Micros from, Micros to, bool inclusive, bool callbacks) {
    if (to >= from) {
        // Forward in insertion order, so a later child writes over an earlier one at the same time.
        for (size_t i = 0; i < children_.size(); ++i) {
            TweenCore& c = *children_[i].core;
            Micros s = children_[i].start, span = c.TotalSpan(), e = s + span;
            if (c.kind == Kind::Callback) {
                // The range leaves out `from` unless inclusive, so a callback at 40 fires in a
                // step from 0 to 40 and not again from 40 to 80.
                if (callbacks && s <= to && (s > from || (inclusive && s == from)) && c.callback) {
                    c.callback();
                    if (Stopped()) return false;
                }
                continue;
            }
            if (e < from || s > to) continue;
            // Clamping lands a child exactly on its end when the tick overshoots: start 100, span
            // 200 and time 350 give 200, not 250.
            if (!c.MoveTo(std::clamp<Micros>(to - s, 0, span))) return false;
        }
        return true;
    }
    // Reverse order lets the earliest child write last, so its values win when several children
    // move the same thing.
    for (size_t i = children_.size(); i-- > 0;) {
        TweenCore& c = *children_[i].core;
        Micros s = children_[i].start, span = c.TotalSpan(), e = s + span;
        if (c.kind == Kind::Callback || s > from || e < to) continue;
        if (!c.MoveTo(std::clamp<Micros>(to - s, 0, span))) return false;
    }
    return true;
}

}  // namespace platform
