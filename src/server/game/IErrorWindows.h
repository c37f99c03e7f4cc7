#pragma once

#include <functional>
#include <string>

namespace kestrune {

// The windows that the game's server client opens: what it needs of the windows manager, until
// the manager's own windows for them exist. Each opener behaves as the windows manager's
// opener of the same name.
class IErrorWindows {
public:
    virtual ~IErrorWindows() = default;

    // Opens the disconnection window unless one is shown; its Continue runs continueCallback
    // once the connection is back and the window has closed.
    virtual void ShowDisconnection(std::function<void()> continueCallback) = 0;
    // Whether a disconnection window is on screen and not closing.
    virtual bool IsDisconnectionShown() const = 0;
    // Unless shown already; ends the session (its button quits).
    virtual void ShowServerDeathWindow() = 0;
    // Unless the server-death window is shown; ends the session (its button quits).
    virtual void ShowSessionErrorWindow() = 0;
    // An alert without close button; its button runs okClick.
    virtual void ShowAppVersionError(const std::string& title, const std::string& description,
                                     const std::string& okBtn, std::function<void()> okClick) = 0;
    // A confirmation: the okBtn button runs confirmClick, the cancelBtn one cancelClick.
    virtual void ShowLibraryUpdate(const std::string& title, const std::string& description,
                                   const std::string& okBtn, const std::string& cancelBtn,
                                   std::function<void()> cancelClick,
                                   std::function<void()> confirmClick) = 0;
};

}  // namespace kestrune
