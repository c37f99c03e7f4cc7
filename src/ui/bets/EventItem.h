#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/RowTapButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Camera;
class CanvasGroup;
class Image;
class Prefab;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsService;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class IEventsWindows;
class ParallaxImage;
class UiDrop;
class UiFactory;

// One row of the event lists of the events page: a bet won or lost, an arena battle won or lost,
// a finished modification, a manual generation switch, a player or a card level-up. It shows an
// icon on its background, a title from the game library, a left and a right block (two card
// pictures with their age lines, or level badges), the event's rewards and a background that
// marks it as new. A tap opens the event's window. Rows are recycled: every Init first clears
// what the previous event set.
//
// Template fields: the references "_title", "_icon", "_iconBackground", "_mainRectTransform",
// "_contentTransform", "_itemBtn", "_bodyBack", "_leftCharRect", "_leftCanvasGroup",
// "_iconLeftChar", "_iconLeftFrameChar", "_iconLeftFrameSilverChar", "_characterLoaderLeft",
// "_leftAge", the same "...Right..." ones, "_leftLevelUpRect", "_leftLevelUpCanvasGroup",
// "_leftLevelUpFrame", "_leftLevelUpText", "_rightLevelUpRect", "_rightLevelUpCanvasGroup",
// "_rightLevelUpFrameSilver", "_rightLevelUpBackBlue", "_rightLevelUpBackPurple",
// "_rightLevelUpText", "_dropsContent", "_arenaIcon", "_arenaBg", "_tutorialMaskItem",
// "_tutorialAreaTapRect"; the sprites "_battleWinIcon", "_battleLoseIcon", "_betWinIcon",
// "_betLoseIcon", "_levelUpCharIcon", "_levelUpUserIcon", "_mutationIcon", "_revertVisualIcon",
// "_levelUpBackIcon", "_mutationBackIcon", "_revertVisualBackIcon", "_bgItem", "_bgItemNew",
// "_powerEventPattern", "_beautyEventPattern", "_laughsEventPattern", "_fearEventPattern"; the
// reward view template "_dropTemplate" (a UiDrop template) and the colour "_colorPattern".
class EventItem : public engine::Script {
public:
    using Action = std::function<void()>;

    static constexpr float PatternPixelsPerUnit = 1.2f;
    static constexpr float DropScale = 0.7f;

    static void RegisterComponent();

    // Binds the row to an event. Every service may be null: without windows a tap opens
    // nothing, without a UI factory no reward icon arrives.
    void Init(IEventsWindows* windowsManager, engine::Camera* mainCamera,
              std::shared_ptr<UiFactory> uiFactory, const kestrune::ResponseEvent& data,
              kestrune::AnalyticsService* analyticsService,
              kestrune::PlayerController* playerController,
              kestrune::SettingsController* settingsController);
    // The row's show animation from `start`; the caller may nest it into its own sequence.
    std::shared_ptr<tween::Sequence> ShowAnimation(float start, float duration, Action onDone);
    // Row inactive, content height 0, icon, title and blocks transparent, rewards scaled to 0.
    void ResetDataShowAnimation();
    void SetNew();
    void SetShown();
    void SetBodyBack(std::shared_ptr<engine::Sprite> sprite);
    // Back to the blank row.
    void Clear();

    // None without an event.
    std::optional<std::string> Id() const;
    std::string TargetId() const;
    std::int32_t EventType() const;
    bool IsNew() const { return _isNew; }
    // The whole row is on screen.
    bool IsVisible() const;
    void Lock();
    void Unlock();
    void AttachListeners();
    void DetachListeners();

    // Tutorial hooks.
    engine::Image* TutorialMaskItem() const;
    engine::RectTransform* TutorialAreaTap() const;
    DummyBtn* TutorialBtn() const;

    // The reward views of the event.
    const std::vector<engine::Ref<UiDrop>>& DropItems() const { return _dropItems; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    struct CardBlock {
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::CanvasGroup> canvasGroup;
        engine::Ref<ParallaxImage> image;
        engine::Ref<engine::Image> frame;
        engine::Ref<engine::Image> frameSilver;
        engine::Ref<CharacterLoader> loader;
        engine::Ref<engine::Text> age;
    };

    void SetBetRow(bool won);
    void SetBattleRow(bool won);
    void SetModificationRow();
    void SetSwitchRow();
    void SetUserLevelUpRow();
    void SetCharLevelUpRow();
    void SetIcon(const std::shared_ptr<engine::Sprite>& icon);
    void SetTitle(std::int32_t inGameEventId);
    void SetPatternBack(const std::shared_ptr<engine::Sprite>& sprite, bool mirrored);
    void SetArenaBackPattern(std::int32_t arenaId);
    void ShowCardBlock(CardBlock& block, bool silver);
    void LoadingChars(const kestrune::ResponseChar* left, const kestrune::ResponseChar* right,
                      bool withAge);
    void LoadCard(CardBlock& block, const kestrune::ResponseChar& card, bool withAge);
    void LoadDrop();
    UiDrop* CreateDropView();
    // The first two checks of the bet and battle rows; logs and fails on missing cards.
    bool CheckCardsNotEmpty() const;
    bool CheckBattleData() const;
    const kestrune::ResponseChar* Winner() const;
    const kestrune::ResponseChar* FirstOtherThan(const std::string& cardId) const;
    const kestrune::ResponseChar* CardAt(std::size_t index) const;
    void OnItemClick();
    void KillShowAnimation();
    // Undoes ResetDataShowAnimation: the row whole, as a row drawn without animation shows.
    void RestoreShownState();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _iconBackground;
    engine::Ref<engine::RectTransform> _mainRectTransform;
    engine::Ref<engine::RectTransform> _contentTransform;
    RowTapButton _itemBtn;
    engine::Ref<engine::Image> _bodyBack;
    CardBlock _left;
    CardBlock _right;
    engine::Ref<engine::RectTransform> _leftLevelUpRect;
    engine::Ref<engine::CanvasGroup> _leftLevelUpCanvasGroup;
    engine::Ref<engine::Image> _leftLevelUpFrame;
    engine::Ref<engine::Text> _leftLevelUpText;
    engine::Ref<engine::RectTransform> _rightLevelUpRect;
    engine::Ref<engine::CanvasGroup> _rightLevelUpCanvasGroup;
    engine::Ref<engine::Image> _rightLevelUpFrameSilver;
    engine::Ref<engine::Image> _rightLevelUpBackBlue;
    engine::Ref<engine::Image> _rightLevelUpBackPurple;
    engine::Ref<engine::Text> _rightLevelUpText;
    std::shared_ptr<engine::Sprite> _battleWinIcon;
    std::shared_ptr<engine::Sprite> _battleLoseIcon;
    std::shared_ptr<engine::Sprite> _betWinIcon;
    std::shared_ptr<engine::Sprite> _betLoseIcon;
    std::shared_ptr<engine::Sprite> _levelUpCharIcon;
    std::shared_ptr<engine::Sprite> _levelUpUserIcon;
    std::shared_ptr<engine::Sprite> _mutationIcon;
    std::shared_ptr<engine::Sprite> _revertVisualIcon;
    std::shared_ptr<engine::Sprite> _levelUpBackIcon;
    std::shared_ptr<engine::Sprite> _mutationBackIcon;
    std::shared_ptr<engine::Sprite> _revertVisualBackIcon;
    engine::Color _colorPattern = engine::Color::white();
    std::shared_ptr<engine::Sprite> _bgItem;
    std::shared_ptr<engine::Sprite> _bgItemNew;
    engine::Ref<engine::RectTransform> _dropsContent;
    std::shared_ptr<engine::Prefab> _dropTemplate;
    engine::Ref<engine::Image> _arenaIcon;
    engine::Ref<engine::Image> _arenaBg;
    std::shared_ptr<engine::Sprite> _powerEventPattern;
    std::shared_ptr<engine::Sprite> _beautyEventPattern;
    std::shared_ptr<engine::Sprite> _laughsEventPattern;
    std::shared_ptr<engine::Sprite> _fearEventPattern;
    engine::Ref<engine::Image> _tutorialMaskItem;
    engine::Ref<engine::RectTransform> _tutorialAreaTapRect;

    IEventsWindows* _windowsManager = nullptr;
    kestrune::AnalyticsService* _analyticsService = nullptr;
    kestrune::PlayerController* _playerController = nullptr;
    kestrune::SettingsController* _settingsController = nullptr;
    engine::Ref<engine::Camera> _mainCamera;
    std::shared_ptr<UiFactory> _uiFactory;
    std::optional<kestrune::ResponseEvent> _data;
    bool _isNew = false;
    std::shared_ptr<tween::Sequence> _sequenceShowAnimation;
    std::vector<engine::Ref<UiDrop>> _dropItems;
    engine::Ref<engine::CanvasGroup> _currentLeftCanvasGroup;
    engine::Ref<engine::CanvasGroup> _currentRightCanvasGroup;
};

}  // namespace kestrune::ui
