#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Prefab;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace kestrune {
class ArenaLibItem;
class CharactersController;
}  // namespace kestrune

namespace kestrune::ui {

class ArenaItem;
class CharacterLoader;
class DummyBtn;
class FrameRun;
class IArenaTutorial;
class IBattleGameController;
class ParallaxController;
class ParallaxImage;
class StateBtn;
class UiFactory;

// The arena chooser: the card's picture and age above a list of the enabled arenas of the
// game library. A tap on an arena sends the card to battle there and closes the window at once.
// Its first-run variant lists only the power arenas and sends the tutorial's card to a tutorial
// battle; its show-me-how variant lists every arena and moves the scenario on when it is ready.
//
// Template fields: those of Window; the references "_parallaxController" (optional), "_title",
// "_infoBtn" (a DummyBtn), "_closeBtn" (a StateBtn), "_content", "_scrollRect", "_age",
// "_image" (a ParallaxImage), "_characterLoader", "_frameVFX" (a FrameRun),
// "_tutorialAreaTapRect" and the list "_tutorialMask" (images); the asset "_arenaItemTemplate"
// (an ArenaItem template).
class SelectArenaWindow : public Window {
public:
    using Character = kestrune::CharactersData::Character;

    static constexpr const char* TemplateName = "Arena";
    static constexpr std::int32_t TutorialStepCharacterAdditionalContent = 15;
    static constexpr std::int32_t TutorialStepShowSelectArenaWindow = 16;
    static constexpr std::int32_t SMHSendCardToBattleClickArenaBtn = 27;
    static constexpr std::int32_t SMHSendCardToBattleSelectArena = 28;

    static void RegisterComponent();

    bool IsReadyForInteraction = false;
    vornhald::Event<> ReadyForInteractionEvent;
    // An arena was tapped in the first-run variant.
    vornhald::Event<> OnSelectArenaTutorialItemEvent;

    // Stores the arguments. `mainCanvas` is the rectangle in which rows and the viewport are
    // compared (null: world space); the callbacks may be null.
    void Preload(const Character& character, kestrune::CharactersController* charactersController,
                 std::shared_ptr<IBattleGameController> gameController,
                 std::shared_ptr<UiFactory> uiFactory, engine::RectTransform* mainCanvas,
                 Action onClose, Action onArenaItemClick);
    void PreloadTutorialCommon(const Character& character,
                               kestrune::CharactersController* charactersController,
                               std::shared_ptr<IBattleGameController> gameController,
                               IArenaTutorial* tutorialController,
                               std::shared_ptr<UiFactory> uiFactory,
                               engine::RectTransform* mainCanvas, Action onClose);
    void PreloadTutorialShowMeHow(const Character& character,
                                  kestrune::CharactersController* charactersController,
                                  std::shared_ptr<IBattleGameController> gameController,
                                  IArenaTutorial* tutorialController,
                                  std::shared_ptr<UiFactory> uiFactory,
                                  engine::RectTransform* mainCanvas, Action onClose,
                                  Action onArenaItemClick);
    // The tutorial of the guided variants; null for the normal one.
    void SetTutorialController(IArenaTutorial* tutorialController);

    engine::ScrollRect* ScrollRect() const;
    const std::vector<engine::Ref<engine::Image>>& TutorialMask() const { return _tutorialMask; }
    StateBtn* CloseBtn() const;
    DummyBtn* InfoBtn() const;
    engine::RectTransform* TutorialAreaTap() const;
    const std::vector<engine::Ref<ArenaItem>>& GetArenaItems() const { return _arenaItems; }

    // Scrolls the list so that the row lies inside the viewport.
    void CheckViewArenaItem(const ArenaItem& item);

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void CheckTutorial();
    void BuildNormalList();
    void BuildTutorialList();
    void AddRow(const kestrune::ArenaLibItem& arena, bool tutorial);
    void OnArenaClick(const kestrune::ArenaLibItem& arena);
    void OnArenaTutorialClick(const kestrune::ArenaLibItem& arena);
    void OnCommonStepCompleted(std::int32_t stepId);
    void OnShowMeHowStepCompleted(std::int32_t stepId);
    // The corner's height in the main canvas.
    float CanvasY(const engine::Vector3& worldCorner) const;

    engine::Ref<ParallaxController> _parallaxController;
    engine::Ref<engine::Text> _title;
    engine::Ref<DummyBtn> _infoBtn;
    engine::Ref<StateBtn> _closeBtn;
    std::shared_ptr<engine::Prefab> _arenaItemTemplate;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Text> _age;
    engine::Ref<ParallaxImage> _image;
    engine::Ref<CharacterLoader> _characterLoader;
    engine::Ref<FrameRun> _frameVFX;
    std::vector<engine::Ref<engine::Image>> _tutorialMask;
    engine::Ref<engine::RectTransform> _tutorialAreaTapRect;

    Character _character;
    kestrune::CharactersController* _charactersController = nullptr;
    std::shared_ptr<IBattleGameController> _gameController;
    IArenaTutorial* _tutorialController = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    engine::Ref<engine::RectTransform> _rectMainCanvas;
    Action _onClose;
    Action _onArenaItemClick;
    std::vector<engine::Ref<ArenaItem>> _arenaItems;

    vornhald::Subscription _stepCompleted;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _infoBtnHandle = 0;
    bool _disposed = false;
};

}  // namespace kestrune::ui
