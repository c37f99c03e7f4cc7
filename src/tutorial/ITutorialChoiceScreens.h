#pragma once

namespace kestrune {

// Opens the first-choice screens of the first session for the scripted steps 1 and 2: the first
// character choice and the first modification choice, each sliding in from the left. The
// screens complete their step themselves.
class ITutorialChoiceScreens {
public:
    virtual ~ITutorialChoiceScreens() = default;

    virtual void SwitchToFirstCharacterChoice() = 0;
    virtual void SwitchToFirstModificationChoice() = 0;
};

}  // namespace kestrune
