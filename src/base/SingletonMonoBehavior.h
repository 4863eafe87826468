#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"

namespace ham {

/// A component of which the scene holds one. A class that overrides OnCreate and wants a second
/// copy removed calls IsDuplicate there.
template <class T>
class SingletonMonoBehavior : public Component {
public:
    /// The one in the scene, made on a node of its own when there is none.
    static T& Instance() {
        Handle<T>& instance = App::Current().Get<Slot>().instance;
        if (instance) return *instance;
        Scene& scene = Scene::Instance();
        instance = scene.Root()->GetBelow<T>();
        if (!instance) instance = scene.Create(TypeName<T>())->template Add<T>();
        return *instance;
    }

protected:
    /// Destroys this component's node when another one came first.
    bool IsDuplicate() {
        if (&Instance() == this) return false;
        GetNode()->Destroy();
        Log::Warning("has instance destory {}", TypeName<T>());
        return true;
    }

private:
    struct Slot {
        Handle<T> instance;
    };

    void OnCreate() override { IsDuplicate(); }
};

}  // namespace ham
