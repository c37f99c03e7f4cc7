/*
 * Hands registration on to each component's own register call, here UiScaler's.
 */
#include "app/AppComponents.h"

#include "app/UiScaler.h"

namespace kestrune {

void AppComponents::RegisterAll() { UiScaler::RegisterComponent(); }

}  // namespace kestrune
