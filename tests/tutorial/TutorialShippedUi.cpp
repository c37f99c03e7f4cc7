// The shipped-UI fixture of the UI tests, built into the tutorial's tests as well: the tutorial's
// tools create their views from the same game UI bundle.
#include "ui/ShippedUi.cpp"
