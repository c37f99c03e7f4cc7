/*
 * Registers a component that adds no behaviour of its own to BaseBtn.
 */
#include "ui/buttons/DummyBtn.h"

#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune::ui {

void DummyBtn::RegisterComponent() { engine::ComponentRegistry::Register<DummyBtn>("DummyBtn"); }

}  // namespace kestrune::ui
