/*
 * Builds a text listing of the UI. Capture walks the transforms, drops objects without a canvas on
 * or above them, and has LineOf write one line for each of the others from its path, state and
 * text.
 */
#include "platform/engine/ui/UiDump.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ObjectPath.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// One usable selectable is enough; an object without selectables gives false.
bool IsInteractable(const GameObject& object) {
    const std::vector<Selectable*> selectables = object.GetComponents<Selectable>();
    return std::any_of(selectables.begin(), selectables.end(), [](const Selectable* selectable) {
        return selectable->IsAlive() && selectable->enabled() && selectable->IsInteractable();
    });
}

std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': quoted += "\\\""; break;
            // The backslash is escaped too, so a literal backslash followed by n in the text can't
            // be mistaken for a line break, which is also written as \n.
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            default: quoted += c; break;
        }
    }
    return quoted + '"';
}

std::string LineOf(const GameObject& object) {
    std::string line = ObjectPath::Of(object);
    line += object.activeInHierarchy() ? " [active" : " [inactive";
    if (IsInteractable(object)) line += ", interactable";
    line += ']';
    const Text* label = object.GetComponent<Text>();
    // An empty but live label still prints a pair of quotes, which tells it apart from an object
    // without a Text.
    if (label != nullptr && label->IsAlive()) line += ' ' + Quote(label->visibleText());
    return line + '\n';
}

}  // namespace

std::string UiDump::Capture() {
    std::string dump;
    // Every object, in scene order and depth first: those on or under a canvas are the UI.
    for (const Transform* node : GameObject::FindObjectsOfType<Transform>(true)) {
        const GameObject& object = *node->gameObject();
        if (object.GetComponentInParent<Canvas>(true) == nullptr) continue;
        dump += LineOf(object);
    }
    return dump;
}

}  // namespace engine
