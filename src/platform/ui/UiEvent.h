// Click and value events of the canvas's controls: listeners added by game code, and bindings written in
// content that call a named operation ("PlayGame" on the screen manager) when the event fires.
#pragma once

#include "platform/content/Registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// {"target": {"ref": "/GameUI/UIManager"}, "op": "PlayGame", "comp": "UIManager", "arg": 2}
struct UiOpBinding {
    Handle<SceneObject> target;
    std::string op;
    std::string comp;          // empty: every component of the target that has the operation
    std::optional<OpArg> arg;  // none: the event's own value (a slider's value, a toggle's state)

    // Calls the operation; false, with a warning in the log, when the target or the operation is gone.
    bool Call(const OpArg& eventValue) const;
};

template <>
struct FieldCodec<UiOpBinding> {
    static void Read(const json& j, UiOpBinding& v, LoadContext& ctx, const std::string& p);
};

namespace detail {
inline OpArg ToOpArg() {
    return {};
}
template <class A>
OpArg ToOpArg(const A& a) {
    using T = std::decay_t<A>;
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>)
        return OpArg{a};
    else
        return {};
}
}  // namespace detail

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    // A copy (the button of a copied object) keeps the bindings from content; listeners added in code
    // belong to the code that added them and stay with the original.
    UiEvent(const UiEvent& other) : bindings(other.bindings) {}
    UiEvent& operator=(const UiEvent& other) {
        bindings = other.bindings;
        listeners_.clear();
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    // Called first, in order, on every invoke; RemoveAllListeners leaves them, as they are part of the scene.
    std::vector<UiOpBinding> bindings;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes every listener added in code.
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A listener may replace the listeners (the pick button's action sets the next action); this
        // invoke still runs the ones there were when it began, and only those.
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(listeners_.size());
        for (auto& e : listeners_) snapshot.push_back(e.call);
        if (!bindings.empty()) {
            OpArg value = detail::ToOpArg(args...);
            auto copy = bindings;
            for (auto& b : copy) b.Call(value);
        }
        for (auto& call : snapshot) (*call)(args...);
    }

  private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Listener> call;
    };
    std::vector<Entry> listeners_;
    ListenerId lastId_ = 0;
};

// An event field in content is its list of bindings: "onClick": [{"target": ..., "op": ...}].
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void Read(const json& j, UiEvent<Args...>& v, LoadContext& ctx, const std::string& p) {
        FieldCodec<std::vector<UiOpBinding>>::Read(j, v.bindings, ctx, p);
    }
};

namespace detail {
template <class... Args>
struct Remapper<UiEvent<Args...>> {
    static void Remap(UiEvent<Args...>& event, const std::function<SceneObject*(SceneObject*)>& map) {
        for (auto& b : event.bindings) Remapper<Handle<SceneObject>>::Remap(b.target, map);
    }
};
}  // namespace detail

}  // namespace platform
