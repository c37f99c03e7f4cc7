#pragma once

#include "platform/engine/core/Ref.h"

#include <string_view>
#include <vector>

namespace engine {
class Binder;
}

namespace kestrune::debugging {

class HUDNode;

// One entry of a level of the overlay's node tree.
struct RootNode {
    engine::Ref<HUDNode> node;
    bool isActiveOnStart = false;
};

// A template writes a level as two lists of the same order: the nodes under `nodesKey` and
// their start flags under `activeKey` (absent or short: off). An absent node list is empty.
void BindRootNodes(engine::Binder& binder, std::string_view nodesKey, std::string_view activeKey,
                   std::vector<RootNode>& nodes);

}  // namespace kestrune::debugging
