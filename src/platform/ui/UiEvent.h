// Click and value events of the canvas's controls: listeners added by game code, and calls of named
// operations written in content ("PlayGame" on the screen manager) that run when the event fires.
#pragma once

#include "platform/content/OperationCall.h"
#include "platform/content/Registry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace detail {
// Runs a content call of a canvas event (its target's engine, or the current one if the target is gone).
void RunUiBinding(const OperationCall& call);
// Checks, once the file's references are resolved, that each call names an operation its target has.
void CheckUiBindings(const std::vector<OperationCall>& calls, LoadContext& ctx, const std::string& p);
}  // namespace detail

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    UiEvent() = default;
    // A copy (the button of a copied object) keeps the calls from content; listeners added in code
    // belong to the code that added them and stay with the original.
    UiEvent(const UiEvent& other) : bindings(other.bindings) {}
    UiEvent& operator=(const UiEvent& other) {
        bindings = other.bindings;
        listeners_.clear();
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    // Run first, in order, on every invoke. RemoveAllListeners leaves them: they are part of the scene.
    std::vector<OperationCall> bindings;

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
            auto calls = bindings;
            for (auto& call : calls) detail::RunUiBinding(call);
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

// An event field in content is its list of calls: "onClick": [{"target": {"ref": ...}, "op": "PlayGame"}].
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void Read(const json& j, UiEvent<Args...>& v, LoadContext& ctx, const std::string& p) {
        FieldCodec<std::vector<OperationCall>>::Read(j, v.bindings, ctx, p);
        if (!j.is_array()) return;
        for (size_t i = 0; i < j.size(); ++i)
            if (j[i].is_object() && !j[i].contains("target"))
                ctx.Error(p + "/" + std::to_string(i) + "/target",
                          "expected a reference {\"ref\": \"./path\"}");
        // After the calls' own references are resolved.
        ctx.Defer([&v, p](LoadContext& c) { detail::CheckUiBindings(v.bindings, c, p); });
    }
};

namespace detail {
template <class... Args>
struct Remapper<UiEvent<Args...>> {
    static void Remap(UiEvent<Args...>& event, const std::function<SceneObject*(SceneObject*)>& map) {
        for (auto& call : event.bindings) Remapper<Handle<SceneObject>>::Remap(call.target, map);
    }
};
}  // namespace detail

}  // namespace platform
