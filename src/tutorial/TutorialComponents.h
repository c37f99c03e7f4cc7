#pragma once

namespace kestrune {

// Registers the tutorial's scene components by type name: its tools (the pointing hand and the
// text bubble) and the first-choice screens with their items.
class TutorialComponents {
public:
    static void RegisterAll();
};

}  // namespace kestrune
