#include "app/AppComponents.h"

#include "app/UiScaler.h"
#include "app/content/AppContent.h"
#include "app/content/GameContent.h"

namespace kestrune {

void AppComponents::RegisterAll() {
    AppContent::RegisterComponent();
    GameContent::RegisterComponent();
    UiScaler::RegisterComponent();
}

}  // namespace kestrune
