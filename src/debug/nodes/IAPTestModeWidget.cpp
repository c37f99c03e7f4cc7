/*
 * Forwards the switch to the class of the same name in the enclosing namespace.
 */
#include "debug/nodes/IAPTestModeWidget.h"

#include "server/requests/IAPTestModeWidget.h"

namespace kestrune::debugging {

// Unqualified, the name would mean this class and the call would recurse.
bool IAPTestModeWidget::IsEnabled() { return ::kestrune::IAPTestModeWidget::IsEnabled(); }

void IAPTestModeWidget::SetIsEnabled(bool value) {
    ::kestrune::IAPTestModeWidget::SetIsEnabled(value);
}

}  // namespace kestrune::debugging
