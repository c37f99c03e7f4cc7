#pragma once

namespace kestrune::ui {

// The winner highlight of the bet result window's cards, until the bets subsystem's animation
// exists.
class IBetResultAnimation {
public:
    virtual ~IBetResultAnimation() = default;

    // Whether the screen is wide (its height-to-width ratio below the window's separating value).
    virtual void SetWide(bool isWide) = 0;
    virtual void ShowLeftAnimWinner() = 0;
    virtual void ShowRightAnimWinner() = 0;
    // Resets both highlights, kills their sequences and disposes both winner animations.
    virtual void ResetAllDataAnimWinner() = 0;
};

}  // namespace kestrune::ui
