#pragma once
// Runs up: the core may not know the UI.
#include "ui/Window.h"
