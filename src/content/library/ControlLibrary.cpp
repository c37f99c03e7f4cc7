/*
 * Keeps a pointer into the loaded record's client settings, set on load and dropped on clear.
 */
#include "content/library/ControlLibrary.h"

namespace kestrune {

ControlLibrary::ControlLibrary() : BaseSingleDataLibrary("control") {}

void ControlLibrary::OnLoaded() {
    auto& client = Data()->client;
    client_ = client ? &*client : nullptr;
}

void ControlLibrary::OnClear() { client_ = nullptr; }

}  // namespace kestrune
