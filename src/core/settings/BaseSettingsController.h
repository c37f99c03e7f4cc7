#pragma once

#include "core/types/Event.h"

namespace vornhald::settings {

// The player's local switches as the framework sees them. A derived controller raises
// OnChanged after a switch changed; the notification carries no detail (it may stand for other
// settings too), so subscribers read the switches again and compare with what they applied.
// Subscribing is safe from any thread; the switches belong to the main thread.
class BaseSettingsController {
public:
    virtual ~BaseSettingsController() = default;

    Event<>& OnChanged() { return onChanged_; }

    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundsEnabled() const = 0;
    virtual void SetIsSoundsEnabled(bool value) = 0;
    virtual bool IsVibrationsEnabled() const = 0;
    virtual void SetIsVibrationsEnabled(bool value) = 0;
    virtual bool IsParallaxEnabled() const = 0;
    virtual void SetIsParallaxEnabled(bool value) = 0;

protected:
    BaseSettingsController() = default;

    // Calls the subscribers in the order they subscribed; nothing when there are none.
    void CallOnChanged() { onChanged_.Raise(); }

private:
    Event<> onChanged_;
};

}  // namespace vornhald::settings
