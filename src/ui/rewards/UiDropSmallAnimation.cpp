/*
 * Adds a count label to the small summary item; showing and hiding stay with the base, and
 * SetCount needs the reference that Bind fills.
 */
#include "ui/rewards/UiDropSmallAnimation.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void UiDropSmallAnimation::RegisterComponent() {
    engine::ComponentRegistry::Register<UiDropSmallAnimation>("UiDropSmallAnimation");
}

void UiDropSmallAnimation::SetCount(const std::string& count) { _count->SetText(count); }

void UiDropSmallAnimation::Bind(engine::Binder& binder) {
    UiDropSmallBaseAnim::Bind(binder);
    binder.Reference("_count", _count);
}

}  // namespace kestrune::ui
