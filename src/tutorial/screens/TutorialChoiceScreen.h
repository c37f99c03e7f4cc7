#pragma once

#include "app/analytics/AnalyticsEnums.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Screen.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class HorizontalLayoutGroup;
class HorizontalScrollSnap;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsService;
class CharactersController;
class IFirstChoiceHud;
class IFirstChoiceRequests;
class IFirstChoiceTutorial;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class LightAnimation;
class ParallaxController;
class TextBtn;

// What the two first-choice pages of the tutorial share: a snapping row of items with an arrow
// on each side (only their images fade, by position), a Select button, the hint of the hand (a
// swipe over the row, three times, then a tap on Select, which a scroll of the row brings at
// once), the good-choice banner and the analytics of the step. The back key is not handled.
//
// Template fields: "_title", "_selectBtn" (a TextBtn), "_itemsContent" (the row's horizontal
// layout), "_scrollSnap" (the carousel over it), "_leftArrow", "_rightArrow" (buttons),
// "_leftArrowImage", "_rightArrowImage", "_goodChoice" (the banner's group), "_goodChoiceVFX",
// "_lightAnimation", and the optional "_parallaxController".
class TutorialChoiceScreen : public Screen {
public:
    void Init(IFirstChoiceTutorial* tutorialController, std::shared_ptr<IFirstChoiceHud> hud,
              std::shared_ptr<CharactersController> charactersController,
              std::shared_ptr<AnalyticsService> analyticsService,
              std::shared_ptr<PlayerController> playerController,
              std::shared_ptr<SettingsController> settingsController,
              std::shared_ptr<IFirstChoiceRequests> requests);

    void Bind(engine::Binder& binder) override;

    // True once a scroll of the row has started during the life of the page.
    bool IsScrolled() const { return _isScroll; }

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void OnDestroy() override;

    virtual void OnItemCentered(engine::RectTransform* rect, int index) = 0;
    virtual void OnSelectBtnClick() = 0;
    // The analytics of a scroll that starts from the item at `index`.
    virtual void LogScroll(int index) = 0;

    // The row's side padding that lets the first and the last item stand in the centre.
    void SetPadding(float itemWidth);
    void ShowArrows(int index, int count);
    // The swipe hint after `delay` seconds, `dy` from the carousel's anchored position.
    void ShowSwipe(float delay, float dy);
    void ShowHand();
    void HideHand();
    void KillStepTimeout();
    // The common start of a choice: no hint, the settings button locked, the row frozen.
    void FreezeForSelect();
    // A choice the server refused: the banner goes, the row and the buttons take input again and
    // the tap hint comes back, so that the player can choose again.
    void UnfreezeAfterFailedSelect();
    // The banner: from scale 10 and alpha 0 to 1 over 0.5 s, with the effect shown.
    tasks::Task<void> ShowGoodChoice();
    void LogStart(std::int32_t step);
    void LogSubTutorial(SubTutorialType type, std::int32_t counter);
    // The server clock's seconds.
    static std::int32_t Now();

    engine::Ref<engine::Text> _title;
    engine::Ref<TextBtn> _selectBtn;
    engine::Ref<engine::HorizontalLayoutGroup> _itemsContent;
    engine::Ref<engine::HorizontalScrollSnap> _scrollSnap;
    engine::Ref<DummyBtn> _leftArrow;
    engine::Ref<DummyBtn> _rightArrow;
    engine::Ref<engine::Image> _leftArrowImage;
    engine::Ref<engine::Image> _rightArrowImage;
    engine::Ref<engine::CanvasGroup> _goodChoice;
    engine::Ref<engine::GameObject> _goodChoiceVFX;
    engine::Ref<LightAnimation> _lightAnimation;
    engine::Ref<ParallaxController> _parallaxController;

    IFirstChoiceTutorial* _tutorialController = nullptr;
    std::shared_ptr<IFirstChoiceHud> _hud;
    std::shared_ptr<CharactersController> _charactersController;
    std::shared_ptr<AnalyticsService> _analyticsService;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<IFirstChoiceRequests> _requests;
    bool _isScroll = false;

private:
    void OnScrolled(int index);
    void KillGoodChoice();

    std::shared_ptr<tween::Sequence> _stepTimeoutTween;
    std::shared_ptr<tween::Sequence> _goodChoiceSequence;
    std::vector<std::pair<BaseBtn*, BaseBtn::ListenerHandle>> _buttonHandles;
    std::optional<std::uint64_t> _centeredHandle;
    std::optional<std::uint64_t> _moveStartedHandle;
};

}  // namespace kestrune::ui
