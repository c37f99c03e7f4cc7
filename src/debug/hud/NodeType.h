#pragma once

#include <cstdint>

namespace kestrune::debugging {

// How a ring button of the debug overlay acts: a toggle creates and removes its widget, a
// button opens its children or creates its widget.
enum class NodeType : std::int32_t { Toggle = 0, Button = 1 };

}  // namespace kestrune::debugging
