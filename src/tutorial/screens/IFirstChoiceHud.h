#pragma once

#include <functional>

namespace kestrune {

// What the first-choice screens use of the HUD and of the start-up loading screen.
class IFirstChoiceHud {
public:
    virtual ~IFirstChoiceHud() = default;

    virtual void ShowSettings() = 0;
    virtual void LockSettingsPanel() = 0;
    virtual void UnlockSettingsPanel() = 0;
    // True once the loading screen has slid out.
    virtual bool IsLoadingHidden() const = 0;
    // onHidden once, when the loading screen has slid out; a new call replaces the pending one,
    // and null forgets it.
    virtual void OnLoadingHidden(std::function<void()> onHidden) = 0;
};

}  // namespace kestrune
