/*
 * Splits disposal between an immediate pass over the children and the node's own cleanup in
 * OnDestroy.
 */
#include "core/types/TMonoObject.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"

namespace vornhald::types {

void TMonoObject::Dispose() {
    for (ObjectNode* child : Children()) {
        // Children() is a copy, so this skips entries unlinked meanwhile.
        if (IsChild(child)) child->Dispose();
    }
    engine::Object::Destroy(gameObject());
}

void TMonoObject::Awake() { PerformCreate(); }

void TMonoObject::Start() { PerformPostCreate(); }

void TMonoObject::OnDestroy() {
    if (Disposed()) return;
    PerformDispose();
    MarkDisposed();
}

}  // namespace vornhald::types
