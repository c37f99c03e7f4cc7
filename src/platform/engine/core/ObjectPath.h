#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Names objects the way people write them in input scripts and tests: the names from a scene
// root down to the object, joined by '/' ("Canvas/Login/Ok").
class ObjectPath {
public:
    // The object at `path` in any loaded scene (DontDestroyOnLoad included), inactive ones too.
    // Where several objects share the path, the first one active in the hierarchy wins, else
    // the first one, so that a hidden twin never shadows the one on screen. Null when there is
    // none.
    static GameObject* Find(std::string_view path);
    // The path of `object` from its scene root.
    static std::string Of(const GameObject& object);
};

}  // namespace engine
