/*
 * Makes the application shell's components known to the engine by calling each type's own
 * registration in turn, the two lifetime scopes included.
 */
#include "scopes/AppComponents.h"

#include "app/UiScaler.h"
#include "scopes/GameLifetimeScope.h"
#include "scopes/SessionLifetimeScope.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/GameContent.h"

namespace kestrune {

void AppComponents::RegisterAll() {
    AppContent::RegisterComponent();
    GameContent::RegisterComponent();
    UiScaler::RegisterComponent();
    GameLifetimeScope::RegisterComponent();
    SessionLifetimeScope::RegisterComponent();
}

}  // namespace kestrune
