#pragma once

#include "platform/engine/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace engine {

class Binder;

// The component types that prefabs and scenes name in `"type"`: a name, a factory that adds the
// component to a GameObject, and the binding of its serialised fields (used to read a template
// and to write a live component out when Instantiate copies it).
//
// Registration is explicit, one function per component source file, called from the list in
// EngineComponents::RegisterAll(); static
// registrar objects in a static library would get dropped by the linker. Game components
// register from the game's start-up.
//
//     // Image.cpp
//     void Image::RegisterComponent() {
//         ComponentRegistry::Register<Image>("Image", [](Image& image, Binder& b) {
//             b.Asset("sprite", image.sprite_);
//             b.Field("color", image.color_);
//         });
//     }
//
//     // A game component with a member `void Bind(engine::Binder&)`:
//     engine::ComponentRegistry::Register<CloseButton>("CloseButton");
//
// Names are unique; registering a name again for the same type replaces the binding, for
// another type it throws std::logic_error. Process-wide; main thread only.
class ComponentRegistry {
public:
    struct ComponentType {
        std::string name;
        std::type_index type = typeid(void);
        std::function<Component&(GameObject&)> add;
        std::function<void(Component&, Binder&)> bind;
    };

    template <class T>
    static void Register(std::string name, std::function<void(T&, Binder&)> bind);
    // For a T with a member `void Bind(engine::Binder&)`.
    template <class T>
    static void Register(std::string name);
    static void Register(ComponentType type);

    // Null when unknown. Both make sure the engine's own components are registered first.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* FindByType(const std::type_info& type);

    // The engine's own component types, once per process (later calls do nothing).
    static void RegisterEngineComponents();

private:
    // Defined by EngineComponents, which knows every module's types.
    static void RegisterBuiltInTypes();
};

template <class T>
void ComponentRegistry::Register(std::string name, std::function<void(T&, Binder&)> bind) {
    static_assert(std::is_base_of_v<Component, T>, "ComponentRegistry needs a Component type");
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(T);
    type.add = [](GameObject& object) -> Component& { return *object.AddComponent<T>(); };
    type.bind = [bind = std::move(bind)](Component& component, Binder& binder) {
        if (bind) bind(static_cast<T&>(component), binder);
    };
    Register(std::move(type));
}

template <class T>
void ComponentRegistry::Register(std::string name) {
    Register<T>(std::move(name), [](T& component, Binder& binder) { component.Bind(binder); });
}

}  // namespace engine
