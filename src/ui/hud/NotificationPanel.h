#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "player/INotificationPanel.h"
#include "ui/framework/ScreenType.h"
#include "ui/hud/Panel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class BannerLibItem;
class CharactersController;
class IServerTimeSource;
class ITargetingService;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class IHudWindows;
class ScreensManager;

// The banner strip of the HUD: one message at a time (an icon, a description and an action
// line), the whole strip a button. It has no queue: each show replaces what the strip shows, and
// the events controller awaits each timed banner before the next. Between messages it rests on
// the dummy banner, shown a while after each hide, or on the boss-battle banner while a dungeon
// is open. Texts come from the banner library; the client adds only the card names.
//
// Template fields: "_button", "_icon", "_description", "_subdescription", the sixteen icon
// sprites ("_battleWinIcon" ... "_battleEventIcon"), "_tutorialPanelMask",
// "_tutorialAreaTapRect".
class NotificationPanel : public Panel, public INotificationPanel {
public:
    // Raised by the tutorial's bet-win banner, every time.
    vornhald::Event<> ReadyForInteractionEvent;

    static void RegisterComponent();

    void Init(ScreensManager* screensManager, CharactersController* charactersController,
              PlayerController* playerController, SettingsController* settingsController,
              ITargetingService* targetingService, const IServerTimeSource* serverTime,
              IHudWindows* windows);
    // Once per session: follows the page switches, listens to the strip and hides it (which
    // arms the first dummy timer).
    void Load();
    // Hides the strip; with needShowDummy the dummy banner follows after the client setting
    // notification.dummyDelay (real time).
    void Hide(bool needShowDummy);

    tasks::Task<void> ShowBattleWin(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowBattleLose(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowBetWin(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowBetLose(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowModifyComplete(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowLevelupChar(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowLevelupUser(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowCardSwitch(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowUnreadEvents(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowRecoveryDone(const ResponseEvent& data, OnClick onClick);
    tasks::Task<void> ShowCanBuy(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowBurnedCard(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowEnergyFull(const ResponseEvent& data, OnClick onClick) override;
    tasks::Task<void> ShowUnfinishedQuest(const ResponseEvent& data, OnClick onClick);
    // Shows at once and stays; the returned task is already complete.
    tasks::Task<void> ShowBetTutorialWin(OnClick onClick) override;
    void TryShowBattleEvent() override;

    void Lock();
    void UnLock();

    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    engine::Button* NotificationPanelButton() const;
    engine::Image* TutorialPanelMask() const;
    engine::RectTransform* TutorialAreaTap() const;

    void Bind(engine::Binder& binder);

protected:
    void PerformDispose() override;
    void OnDestroy() override;

private:
    // Which card's name replaces "{charName}".
    enum class NamedCard { None, Winner, Loser, First, Player };

    tasks::Task<void> ShowTimed(std::int32_t id, std::shared_ptr<engine::Sprite> icon,
                                ResponseEvent data, NamedCard named, OnClick onClick);
    tasks::Task<void> Show(int time);
    // Shows an untimed banner: icon, texts and tap.
    void Present(const BannerLibItem& item, const std::shared_ptr<engine::Sprite>& icon,
                 OnClick onClick);
    void ShowDummy();
    void OnSwitchScreens(ScreenType type);
    void OnBtnClick();
    tasks::Task<std::optional<std::string>> LoadName(const std::string& baseImage);
    void KillTween();
    bool IsCurrentScreenAnyOf(std::initializer_list<ScreenType> types) const;

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _subdescription;
    std::shared_ptr<engine::Sprite> _battleWinIcon;
    std::shared_ptr<engine::Sprite> _battleLoseIcon;
    std::shared_ptr<engine::Sprite> _betWinIcon;
    std::shared_ptr<engine::Sprite> _betLoseIcon;
    std::shared_ptr<engine::Sprite> _mutationIcon;
    std::shared_ptr<engine::Sprite> _levelupCharIcon;
    std::shared_ptr<engine::Sprite> _levelupUserIcon;
    std::shared_ptr<engine::Sprite> _cardSwitchIcon;
    std::shared_ptr<engine::Sprite> _unreadEventsIcon;
    std::shared_ptr<engine::Sprite> _recoveryDoneIcon;
    std::shared_ptr<engine::Sprite> _canBuyIcon;
    std::shared_ptr<engine::Sprite> _burnedCardIcon;
    std::shared_ptr<engine::Sprite> _energyFullIcon;
    std::shared_ptr<engine::Sprite> _unfinishedQuestIcon;
    std::shared_ptr<engine::Sprite> _dummyIcon;
    std::shared_ptr<engine::Sprite> _battleEventIcon;
    engine::Ref<engine::Image> _tutorialPanelMask;
    engine::Ref<engine::RectTransform> _tutorialAreaTapRect;
    bool _isReadyForInteraction = false;
    ScreensManager* _screensManager = nullptr;
    CharactersController* _charactersController = nullptr;
    PlayerController* _playerController = nullptr;
    SettingsController* _settingsController = nullptr;
    ITargetingService* _targetingService = nullptr;
    const IServerTimeSource* _serverTime = nullptr;
    IHudWindows* _windowsManager = nullptr;
    OnClick _onBtnClick;
    std::shared_ptr<tween::Sequence> _tween;
    ScreenType _lastScreenType = static_cast<ScreenType>(0);
    vornhald::Subscription _switchSubscription;
    bool _listening = false;
};

}  // namespace kestrune::ui
