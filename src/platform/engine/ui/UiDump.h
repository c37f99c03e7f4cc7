#pragma once

#include <string>

namespace engine {

// A text picture of the UI, for reading what a session ended on. One line for every object on
// or under a Canvas in the loaded scenes (DontDestroyOnLoad included), in scene order, depth
// first in sibling order:
//
//   Canvas/Login/Ok [active, interactable] "OK"
//
// its path (ObjectPath), "active" or "inactive" (in the hierarchy), "interactable" for an
// enabled selectable that is interactable and allowed by its canvas groups, and the visible
// text of a Text on the object itself, quoted with '"', '\' and line breaks escaped.
class UiDump {
public:
    // Every line ends in '\n'; empty when there is no canvas.
    static std::string Capture();
};

}  // namespace engine
