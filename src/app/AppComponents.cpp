#include "app/AppComponents.h"

#include "app/UiScaler.h"
#include "app/content/AppContent.h"
#include "app/content/GameContent.h"
#include "app/scopes/GameLifetimeScope.h"
#include "app/scopes/SessionLifetimeScope.h"

namespace kestrune {

void AppComponents::RegisterAll() {
    AppContent::RegisterComponent();
    GameContent::RegisterComponent();
    UiScaler::RegisterComponent();
    GameLifetimeScope::RegisterComponent();
    SessionLifetimeScope::RegisterComponent();
}

}  // namespace kestrune
