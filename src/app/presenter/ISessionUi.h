#pragma once

namespace kestrune {

// What the session's opening needs of the HUD panels and the screens, until the panels manager
// and the session's screens are built.
class ISessionUi {
public:
    virtual ~ISessionUi() = default;

    // Prepare and show the HUD panels.
    virtual void InitPanels() = 0;
    virtual void ShowAllPanels() = 0;
    // The collections screen's characters tab.
    virtual void SwitchToCollections() = 0;
    // Performs the current screen's own back step; false when it had none.
    virtual bool CurrentScreenCanGoBack() = 0;
};

}  // namespace kestrune
