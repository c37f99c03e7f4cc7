// A named crossing: the protocol writes the player's records.
#include "player/LocalData.h"
// Not named: the protocol may not reach the player's other controllers.
#include "player/EnergyController.h"
