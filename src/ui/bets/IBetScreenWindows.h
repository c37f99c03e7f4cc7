#pragma once

namespace kestrune::ui {

// The window of the bet screen that another part of the game builds.
class IBetScreenWindows {
public:
    virtual ~IBetScreenWindows() = default;
    // The mini-tutorial info window about betting.
    virtual void ShowBetInfoMiniTutorial() = 0;
};

}  // namespace kestrune::ui
