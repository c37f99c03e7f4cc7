/*
 * Ties the toggle to InternetChecker, which holds the state; the widget keeps no flag of its own.
 */
#include "debug/nodes/NetConnectionWidget.h"

#include "core/utils/InternetChecker.h"

namespace kestrune::debugging {

using vornhald::utils::InternetChecker;

bool NetConnectionWidget::IsOn() const { return InternetChecker::IsConnectionAvailable(); }

void NetConnectionWidget::Toggle() { InternetChecker::ToggleDebugInternetConnection(); }

}  // namespace kestrune::debugging
