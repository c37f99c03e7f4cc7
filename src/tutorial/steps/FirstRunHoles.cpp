/*
 * Turns component references into the hole and object lists a tutorial step returns, dropping the
 * dead ones.
 */
#include "tutorial/steps/FirstRunHoles.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace kestrune {

std::vector<TutorialHiderHole> FirstRunHoles::FromImages(
    const std::vector<engine::Ref<engine::Image>>& images) {
    std::vector<TutorialHiderHole> holes;
    holes.reserve(images.size());
    for (const engine::Ref<engine::Image>& image : images) {
        // Skipped images leave no gap: three images with the second gone give two holes, so a
        // hole's index need not match its image's.
        if (image) holes.push_back(TutorialHiderHole::FromGuiObjectRect(*image, 0.0f));
    }
    return holes;
}

std::vector<engine::GameObject*> FirstRunHoles::ObjectsOf(
    std::initializer_list<const engine::Component*> components) {
    std::vector<engine::GameObject*> objects;
    for (const engine::Component* component : components) {
        // A null component is allowed, so callers can pass an unset button and get an empty list.
        if (component != nullptr && component->gameObject() != nullptr) {
            objects.push_back(component->gameObject());
        }
    }
    return objects;
}

}  // namespace kestrune
