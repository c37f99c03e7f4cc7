#pragma once

#include "platform/engine/core/Ref.h"
#include "tutorial/tools/TutorialHiderHole.h"

#include <initializer_list>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Image;
}  // namespace engine

namespace kestrune {

// What the first-run object controllers hand the hider and the locker: one hole without pad per
// live mask image, in order, and the objects of live components.
class FirstRunHoles {
public:
    static std::vector<TutorialHiderHole> FromImages(
        const std::vector<engine::Ref<engine::Image>>& images);
    static std::vector<engine::GameObject*> ObjectsOf(
        std::initializer_list<const engine::Component*> components);
};

}  // namespace kestrune
