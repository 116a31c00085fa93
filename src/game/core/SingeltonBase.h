// A component that exists once per process: the first one created is the instance; asking for the
// instance when there is none finds one in the loaded scenes or makes a hidden one.
#pragma once

#include "core/GameLayer.h"

#include "platform/scene/Engine.h"

namespace tabby {

template <class T>
class SingeltonBase : public platform::Component {
public:
    static T* Instance() {
        if (T* t = instance_.Get()) return t;
        platform::Engine* e = platform::Engine::Current();
        if (!e) return nullptr;
        if (T* found = e->FindObjectOfType<T>(true)) {
            instance_ = found;
            return found;
        }
        // A hidden object that survives scene loads and is never saved with a scene.
        platform::SceneObject* host = e->CreateObject(std::string("[") + typeid(T).name() + "]");
        e->DontDestroyOnLoad(host);
        T* made = host->AddComponent<T>();
        if (!instance_) instance_ = made;
        return instance_.Get();
    }

    void Awake() override {
        if (!instance_) instance_ = static_cast<T*>(this);
    }

private:
    static inline platform::Handle<T> instance_;
};

}  // namespace tabby
