/*
 * Converts between a vector of node entries and the two parallel lists of a template, in the
 * direction the binder is working.
 */
#include "debug/hud/RootNode.h"

#include "debug/hud/HUDNode.h"
#include "platform/engine/core/Binder.h"

namespace kestrune::debugging {

void BindRootNodes(engine::Binder& binder, std::string_view nodesKey, std::string_view activeKey,
                   std::vector<RootNode>& nodes) {
    std::vector<engine::Ref<HUDNode>> refs;
    std::vector<bool> active;
    if (!binder.reading()) {
        for (const RootNode& entry : nodes) {
            refs.push_back(entry.node);
            active.push_back(entry.isActiveOnStart);
        }
    } else if (binder.Find(nodesKey) == nullptr) {
        // Entries from before are dropped too, so a missing key never leaves old nodes behind.
        nodes.clear();
        return;
    }
    binder.References(nodesKey, refs);
    binder.Field(activeKey, active);
    // When writing, the vector is the source and must stay untouched.
    if (!binder.reading()) return;
    nodes.clear();
    // Flags are matched by index: three nodes with the flags {true} come out as on, off, off.
    for (std::size_t i = 0; i < refs.size(); ++i)
        nodes.push_back(RootNode{refs[i], i < active.size() && active[i]});
}

}  // namespace kestrune::debugging
