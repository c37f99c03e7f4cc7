#pragma once
// Platform code never includes the game's.
#include "ui/Window.h"
