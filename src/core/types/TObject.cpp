/*
 * Disposes a subtree depth-first; the flag is set last, so Disposed() is still false inside
 * PerformDispose.
 */
#include "core/types/TObject.h"

namespace vornhald::types {

TObject::TObject(IObject* parent) { SetParent(parent); }

void TObject::Dispose() {
    if (Disposed()) return;
    for (ObjectNode* child : Children()) {
        if (IsChild(child)) child->Dispose();
    }
    PerformDispose();
    MarkDisposed();
}

}  // namespace vornhald::types
