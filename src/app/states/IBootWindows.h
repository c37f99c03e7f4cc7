#pragma once

#include "server/game/IErrorWindows.h"

#include <functional>
#include <string>
#include <vector>

namespace kestrune {

class BankLibItem;
struct ResponseDrop;

// The windows of start-up and of the session's opening, as the windows manager's openers of the
// same names open them. Beside the server client's error windows: the privacy notice, the age
// gate, the restore of a purchase, the game-exit question and the session's reward windows.
class IBootWindows : public IErrorWindows {
public:
    // Prepares the windows once start-up has loaded the UI factory; before any window opens.
    virtual void Init() = 0;
    // Hides the disconnection window when one is shown.
    virtual void HideDisconnection() = 0;
    // The privacy and terms notice; onClose when it closed.
    virtual void ShowPrivacyPolicyWindow(std::function<void()> onClose) = 0;
    // The age gate; onClose when it closed.
    virtual void ShowWelcome(std::function<void()> onClose) = 0;
    // The purchase paid and now credited, with the answer's drops; onClose when it closed (it
    // may report again after the reward presentation that follows).
    virtual void ShowRestorePurchaseWindow(const BankLibItem& bankItem,
                                           const std::vector<ResponseDrop>& drops,
                                           std::function<void()> onClose) = 0;
    // The question whether to leave the game; either action may be empty.
    virtual void ShowGameExit(std::function<void()> onExitClick,
                              std::function<void()> onContinueClick) = 0;
    // True while a popup window is shown; GoBackTopWindow sends it the back key.
    virtual bool HasCurrentWindow() const = 0;
    virtual void GoBackTopWindow() = 0;
    // The offline reward window; `place` names the source for analytics.
    virtual void ShowOfflineReward(const std::vector<ResponseDrop>& drops,
                                   const std::string& place) = 0;
    // The administrator reward window; openNowClick when its open-now button is pressed.
    virtual void ShowAdminRewardWindow(const std::string& title, const std::string& description,
                                       std::function<void()> openNowClick) = 0;
    // The chest reward window with the drops; onDone when it ends.
    virtual void ShowChestReward(const std::vector<ResponseDrop>& drops, int boxType,
                                 std::function<void()> onDone, bool needLogChestOpening) = 0;
};

}  // namespace kestrune
