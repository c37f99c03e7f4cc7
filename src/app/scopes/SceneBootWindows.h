#pragma once

#include "app/purchasing/IPendingBillingWindows.h"
#include "app/states/IBootWindows.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace kestrune {

class PlayerController;

// The start-up and session windows as plain scene objects under the main canvas, until their
// real windows are built: each is a full-screen panel named after its window
// ("Canvas/PrivacyPolicyWindow"), with a "Title" text and one button per action ("Accept",
// "Exit", "Refresh", ...), so that a player or an input script passes them as the real ones.
// They stack in the order opened; the back key goes to the top one.
class SceneBootWindows final : public IBootWindows, public IPendingBillingWindows {
public:
    // The refresh of the disconnection window: first check after a second, one a second after.
    static constexpr int RefreshChecks = 6;
    static constexpr float RefreshPeriodSeconds = 1.0f;
    // The age the age gate's confirmation records.
    static constexpr int ConfirmedAge = 18;

    // `parent`: the main canvas's transform (null: a canvas is looked up when a window opens).
    SceneBootWindows(engine::Transform* parent, std::shared_ptr<PlayerController> playerController);
    ~SceneBootWindows() override;

    void ShowDisconnection(std::function<void()> continueCallback) override;
    void HideDisconnection() override;
    void ShowServerDeathWindow() override;
    void ShowSessionErrorWindow() override;
    void ShowAppVersionError(const std::string& title, const std::string& description,
                             const std::string& okBtn, std::function<void()> okClick) override;
    void ShowLibraryUpdate(const std::string& title, const std::string& description,
                           const std::string& okBtn, const std::string& cancelBtn,
                           std::function<void()> cancelClick,
                           std::function<void()> confirmClick) override;
    void ShowPrivacyPolicyWindow(std::function<void()> onClose) override;
    void ShowWelcome(std::function<void()> onClose) override;
    void ShowRestorePurchaseWindow(const BankLibItem& bankItem,
                                   const std::vector<ResponseDrop>& drops,
                                   std::function<void()> onClose) override;
    void ShowGameExit(std::function<void()> onExitClick,
                      std::function<void()> onContinueClick) override;
    bool HasCurrentWindow() const override;
    void GoBackTopWindow() override;
    void ShowOfflineReward(const std::vector<ResponseDrop>& drops,
                           const std::string& place) override;
    void ShowAdminRewardWindow(const std::string& title, const std::string& description,
                               std::function<void()> openNowClick) override;
    void ShowChestReward(const std::vector<ResponseDrop>& drops, int boxType,
                         std::function<void()> onDone, bool needLogChestOpening) override;

    // The disconnection window with the pending-payment texts.
    void ShowPendingBilling(std::function<void()> onExit,
                            std::function<void()> onContinue) override;

    // Whether a window of that name is shown.
    bool IsShown(const std::string& name) const;

private:
    struct Button {
        std::string name;
        std::string label;
        // Runs after the window closed, unless keepOpen.
        std::function<void()> action;
        bool keepOpen = false;
    };
    struct Shown {
        std::string name;
        engine::Ref<engine::GameObject> object;
        // What the back key does; none: the window ignores it.
        std::function<void()> back;
    };

    engine::GameObject* Open(const std::string& name, const std::string& title,
                             std::vector<Button> buttons, bool closableByBack);
    void Close(const std::string& name);
    void SetTitle(const std::string& name, const std::string& title);
    engine::Transform* Parent();
    void Refresh();
    static void Quit();

    engine::Ref<engine::Transform> _parent;
    std::shared_ptr<PlayerController> _playerController;
    std::vector<Shown> _shown;
    std::function<void()> _continueAfterDisconnection;
    bool _refreshing = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
