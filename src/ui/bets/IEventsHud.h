#pragma once

namespace kestrune::ui {

// What the events page uses of the HUD: the red dot of the bottom bar's events button.
class IEventsHud {
public:
    virtual ~IEventsHud() = default;

    virtual bool IsEventsNotificationLabelEnable() const = 0;
    virtual void HideEventsNotificationLabel() = 0;
};

}  // namespace kestrune::ui
