/*
 * Decides whether billing requests are marked as tests.
 */
#include "server/requests/BillingTestFlag.h"

#include "core/logging/Debug.h"
#include "server/requests/IAPTestModeWidget.h"

namespace kestrune {

bool BillingTestFlag::IsTest() {
    // A debug build settles the answer before the widget is asked.
    return vornhald::debugging::Debug::isDebugBuild() || IAPTestModeWidget::IsEnabled();
}

}  // namespace kestrune
