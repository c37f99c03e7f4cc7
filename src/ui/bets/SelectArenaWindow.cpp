/*
 * Shows one character card with a list of arenas to send it to, and starts a battle for the arena
 * tapped. One of the Preload methods has to run before Load, which reads the stored card and lets
 * CheckTutorial choose between the normal and the tutorial list. That choice also decides which
 * click handler the rows get. Both handlers take what they still need into locals before Hide, as
 * hiding may end the window. Dispose drops the step subscription and the rows, and work that
 * finishes later checks for a window that is gone or disposed.
 */
#include "ui/bets/SelectArenaWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/IArenaTutorial.h"
#include "ui/bets/IBattleGameController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/FrameRun.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

// Null when there is no library, so callers test the result before reading a text.
const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// Keeps the library's own order. The pointers are borrowed from the library's items: use the list
// at once and do not store it.
std::vector<const ArenaLibItem*> EnabledArenas() {
    std::vector<const ArenaLibItem*> arenas;
    ArenaLibrary* library = ArenaLibrary::Instance();
    if (library == nullptr) return arenas;
    for (const ArenaLibItem& arena : library->EnumerateItems()) {
        if (arena.enabled) arenas.push_back(&arena);
    }
    return arenas;
}

}  // namespace

void SelectArenaWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<SelectArenaWindow>("SelectArenaWindow");
}

// Just stores its arguments and touches no widget. The tutorial controller is not among them, so
// the tutorial variants set it separately after this call.
void SelectArenaWindow::Preload(const Character& character,
                                kestrune::CharactersController* charactersController,
                                std::shared_ptr<IBattleGameController> gameController,
                                std::shared_ptr<UiFactory> uiFactory,
                                engine::RectTransform* mainCanvas, Action onClose,
                                Action onArenaItemClick) {
    _character = character;
    _charactersController = charactersController;
    _gameController = std::move(gameController);
    _uiFactory = std::move(uiFactory);
    _rectMainCanvas = mainCanvas;
    _onClose = std::move(onClose);
    _onArenaItemClick = std::move(onArenaItemClick);
}

// No arena callback is needed here: the rows of the tutorial list go to OnArenaTutorialClick,
// which does not use it.
void SelectArenaWindow::PreloadTutorialCommon(
    const Character& character, kestrune::CharactersController* charactersController,
    std::shared_ptr<IBattleGameController> gameController, IArenaTutorial* tutorialController,
    std::shared_ptr<UiFactory> uiFactory, engine::RectTransform* mainCanvas, Action onClose) {
    Preload(character, charactersController, std::move(gameController), std::move(uiFactory),
            mainCanvas, std::move(onClose), nullptr);
    SetTutorialController(tutorialController);
}

void SelectArenaWindow::PreloadTutorialShowMeHow(
    const Character& character, kestrune::CharactersController* charactersController,
    std::shared_ptr<IBattleGameController> gameController, IArenaTutorial* tutorialController,
    std::shared_ptr<UiFactory> uiFactory, engine::RectTransform* mainCanvas, Action onClose,
    Action onArenaItemClick) {
    Preload(character, charactersController, std::move(gameController), std::move(uiFactory),
            mainCanvas, std::move(onClose), std::move(onArenaItemClick));
    SetTutorialController(tutorialController);
}

void SelectArenaWindow::SetTutorialController(IArenaTutorial* tutorialController) {
    _tutorialController = tutorialController;
}

// Ends with CheckTutorial, so the title, the card and its spinner are set up before a tutorial
// trigger can be activated.
void SelectArenaWindow::Load() {
    IsReadyForInteraction = false;
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) _title->SetText(locale->windows.selectArena.title);

    _characterLoader->Play();
    // A card without a current generation gives an empty name, which skips the load below.
    const std::string image =
        _character.CurrentGeneration ? _character.CurrentGeneration->Image : std::string();
    const engine::Ref<SelectArenaWindow> self(this);
    // A card without a picture keeps its spinner.
    if (!image.empty()) _image->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat, [self] {
        // The picture may arrive late. The weak reference covers a destroyed window, and the flag
        // covers one that still exists but has already disposed its spinner.
        SelectArenaWindow* window = self.get();
        if (window == nullptr || window->_disposed) return;
        window->_characterLoader->Stop();
    });
    if (_parallaxController) _parallaxController->Add(_image.get());
    _frameVFX->Init();
    const std::string age = locale != nullptr ? locale->shared.age : std::string();
    _age->SetText(age + " " + std::to_string(_character.Age));

    CheckTutorial();
}

// Builds the rows first and only then deals with the tutorial step, so that a step activated here
// finds the arenas in the list. Without a tutorial controller the normal list is all there is to
// do.
void SelectArenaWindow::CheckTutorial() {
    if (_tutorialController == nullptr) {
        BuildNormalList();
        return;
    }
    switch (_tutorialController->CurrentTutorType()) {
        case IArenaTutorial::TutorType::ShowMeHow:
            BuildNormalList();
            // The step for the arena button may already be over when the window loads, or still be
            // playing. In the first case the next trigger is activated at once, in the second when
            // the step completes. In any other state the tutorial is left as it is.
            if (!_tutorialController->IsPlaying()) {
                if (_tutorialController->LastFinishedStepTrigger() ==
                    SMHSendCardToBattleClickArenaBtn) {
                    _tutorialController->ActivateTrigger(SMHSendCardToBattleSelectArena);
                }
            } else if (_tutorialController->PlayingStepTrigger() ==
                       SMHSendCardToBattleClickArenaBtn) {
                // The handler captures this, so the subscription must not outlive the window;
                // Dispose ends it.
                _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
                    [this](std::int32_t stepId) { OnShowMeHowStepCompleted(stepId); });
            }
            break;
        case IArenaTutorial::TutorType::Common:
            BuildTutorialList();
            // With nothing playing, the step for this window starts right away. Otherwise the
            // window listens whichever step is playing, and OnCommonStepCompleted sorts out the
            // ones that matter.
            if (!_tutorialController->IsPlaying()) {
                _tutorialController->ActivateTrigger(TutorialStepShowSelectArenaWindow);
            } else {
                _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
                    [this](std::int32_t stepId) { OnCommonStepCompleted(stepId); });
            }
            break;
        case IArenaTutorial::TutorType::None: break;
    }
}

void SelectArenaWindow::BuildNormalList() {
    for (const ArenaLibItem* arena : EnabledArenas()) AddRow(*arena, false);
}

// Unlike the normal list this one is sorted by order, and arenas with equal order keep the
// library's sequence. Power arenas with orders 3 and 1 and another type with order 2 give two
// rows: 1, then 3.
void SelectArenaWindow::BuildTutorialList() {
    std::vector<const ArenaLibItem*> arenas = EnabledArenas();
    std::stable_sort(arenas.begin(), arenas.end(),
                     [](const ArenaLibItem* a, const ArenaLibItem* b) { return a->order < b->order; });
    for (const ArenaLibItem* arena : arenas) {
        if (arena->Type() == EArenaType::Power) AddRow(*arena, true);
    }
}

// Without a row template the list stays empty and nothing is reported. The tutorial flag picks the
// click handler, which is fixed for the life of the row.
void SelectArenaWindow::AddRow(const kestrune::ArenaLibItem& arena, bool tutorial) {
    if (!_arenaItemTemplate) return;
    std::shared_ptr<engine::GameObject> object =
        engine::Instantiate(*_arenaItemTemplate, _content.get());
    const engine::Ref<ArenaItem> item = object->GetComponent<ArenaItem>();
    if (!item) return;
    try {
        if (tutorial) {
            item->Init(arena, _uiFactory,
                       [this](const ArenaLibItem& chosen) { OnArenaTutorialClick(chosen); });
        } else {
            item->Init(arena, _uiFactory,
                       [this](const ArenaLibItem& chosen) { OnArenaClick(chosen); });
        }
    } catch (...) {
        // An arena the row cannot show leaves no empty row behind.
        engine::Object::Destroy(object.get());
        // The exception goes on to the caller, so the arenas after this one get no rows either.
        throw;
    }
    // Reached only after a successful Init, so Dispose never meets a half-built row.
    _arenaItems.push_back(item);
}

// Asks for the battle before hiding, while the card and the arena are certainly still there. The
// arena callback runs right after Hide returns and does not wait for the hide to finish, unlike
// _onClose, which is handed to Hide.
void SelectArenaWindow::OnArenaClick(const kestrune::ArenaLibItem& arena) {
    if (_gameController) _gameController->StartBattle(_character.Id, arena, [] {});
    // The hide and the callback may end this window's rows: keep what comes after.
    const Action onArenaItemClick = _onArenaItemClick;
    Hide(_onClose);
    if (onArenaItemClick) onArenaItemClick();
}

// The event and the analytics entry come before the checks, so they go out for a tap that then
// starts no battle. A missing tutorial controller or an empty stored character ends the method
// with the window still open.
void SelectArenaWindow::OnArenaTutorialClick(const kestrune::ArenaLibItem& arena) {
    OnSelectArenaTutorialItemEvent.Raise();
    if (AnalyticsService) {
        AnalyticsService->LogEvent(SubTutorialEvent(SubTutorialType::select_arena, arena.id,
                                                    PlayerController.get(),
                                                    SettingsController.get()));
    }
    if (_tutorialController == nullptr) return;
    const std::string storedId = _tutorialController->GetCharacter();
    if (storedId.empty()) {
        Debug::LogError("Character in TutorialData is null");
        return;
    }
    std::string characterId = storedId;
    const Character* card =
        _charactersController != nullptr ? _charactersController->GetCharacter(storedId) : nullptr;
    // A stored card that the collection no longer has is replaced by the first card there, and the
    // tutorial is told so that both keep the same id. With an empty collection, or without a
    // characters controller, the stored id is used unchanged.
    if (card == nullptr && _charactersController != nullptr &&
        !_charactersController->GetCollectionItems().empty()) {
        characterId = _charactersController->GetCollectionItems().front().Id;
        _tutorialController->SetCharacter(characterId);
    }
    _tutorialController->SetSelectedArenaId(arena.id);
    // Everything the battle start needs is held in locals from here on, because Hide may end the
    // window and clear its fields. The shared pointer keeps the game controller alive until the
    // call is made.
    const ArenaLibItem* chosen = &arena;
    IArenaTutorial* tutorial = _tutorialController;
    const std::shared_ptr<IBattleGameController> gameController = _gameController;
    const engine::Ref<SelectArenaWindow> self(this);
    Hide(_onClose);
    if (!gameController) return;
    gameController->StartTutorialBattle(
        characterId, *chosen, [self, tutorial](const std::string& battleId) {
            // The tutorial outlives the window, which has usually gone by the answer.
            SelectArenaWindow* window = self.get();
            // A window that still exists but has lost its tutorial controller, as after Dispose,
            // drops the answer.
            if (window != nullptr && window->_tutorialController == nullptr) return;
            tutorial->SetBattleId(battleId);
        });
}

// The event brings a step id, which is translated to its trigger before comparing. Steps other
// than the two below leave the subscription in place, so the window goes on waiting.
void SelectArenaWindow::OnCommonStepCompleted(std::int32_t stepId) {
    if (_tutorialController == nullptr) return;
    switch (_tutorialController->GetTriggerIdByStepId(stepId)) {
        case TutorialStepShowSelectArenaWindow:
            // Unsubscribing comes before Hide, so that no later step can close the window a second
            // time.
            _stepCompleted.Dispose();
            Hide(_onClose);
            break;
        case TutorialStepCharacterAdditionalContent:
            // Dropped before the next trigger is activated, so a step completing as a result does
            // not come back into this handler. From then on the window is in the same state as
            // when it opened with no step playing.
            _stepCompleted.Dispose();
            _tutorialController->ActivateTrigger(TutorialStepShowSelectArenaWindow);
            break;
        default: break;
    }
}

// Waits through unrelated steps. Once the arena button step completes it unsubscribes first and
// then activates the next trigger, so that happens once.
void SelectArenaWindow::OnShowMeHowStepCompleted(std::int32_t stepId) {
    if (_tutorialController == nullptr) return;
    if (_tutorialController->GetTriggerIdByStepId(stepId) != SMHSendCardToBattleClickArenaBtn) return;
    _stepCompleted.Dispose();
    _tutorialController->ActivateTrigger(SMHSendCardToBattleSelectArena);
}

// Takes a world corner through screen space into the main canvas, so that differences between two
// results are in the canvas's own units. Without a canvas, or when the point cannot be projected,
// the world y is returned unchanged.
float SelectArenaWindow::CanvasY(const engine::Vector3& worldCorner) const {
    if (!_rectMainCanvas) return worldCorner.y;
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, worldCorner);
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(_rectMainCanvas.get(),
                                                                          screen, camera, local)) {
        return worldCorner.y;
    }
    return local.y;
}

// Shifts the scroll position towards a row that sticks out of the viewport at the top or bottom; a
// row inside it changes nothing. Position 1 is the top of the list and 0 the bottom. The corners
// are measured once, before any scrolling.
void SelectArenaWindow::CheckViewArenaItem(const ArenaItem& item) {
    engine::RectTransform* row = item.ContentRectTransform();
    engine::RectTransform* viewport = _scrollRect ? _scrollRect->viewRect() : nullptr;
    engine::RectTransform* content = _scrollRect ? _scrollRect->content() : nullptr;
    if (row == nullptr || viewport == nullptr || content == nullptr) return;
    const float contentHeight = content->rect().height;
    // The height is a divisor below, and a content not yet laid out can have none.
    if (contentHeight <= 0.0f) return;
    // Lower left, upper left, upper right, lower right.
    const std::array<engine::Vector3, 4> viewCorners = viewport->GetWorldCorners();
    const std::array<engine::Vector3, 4> rowCorners = row->GetWorldCorners();

    float upper = CanvasY(rowCorners[1]) - CanvasY(viewCorners[1]);
    if (upper > 0.0f) {
        // The excess becomes a fraction of the content height and is added to the position, up to
        // 1. With a height of 1000, 200 units above the view and position 0.5, the new position is
        // 0.7.
        upper /= contentHeight;
        const float position =
            upper >= 1.0f ? 1.0f : std::min(1.0f, _scrollRect->verticalNormalizedPosition() + upper);
        _scrollRect->SetVerticalNormalizedPosition(position);
    }
    float lower = CanvasY(rowCorners[0]) - CanvasY(viewCorners[0]);
    if (lower < 0.0f) {
        // The mirror case subtracts: 300 units below the view at position 0.5 and height 1000 give
        // 0.2. An excess of the whole height or more goes straight to 0. The position read here
        // already includes a shift made for the upper edge, so for a row that sticks out on both
        // sides the two shifts offset each other.
        lower = std::fabs(lower) / contentHeight;
        float position = 0.0f;
        if (lower < 1.0f) {
            position = _scrollRect->verticalNormalizedPosition() - lower;
            if (position <= 0.0f) position = 0.0f;
        }
        _scrollRect->SetVerticalNormalizedPosition(position);
    }
}

// The handlers capture this, and DetachListeners has to remove them through the stored handles.
// _onClose is read at the time of the tap, not now.
void SelectArenaWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { Hide(_onClose); });
    _infoBtnHandle = _infoBtn->AddListener([this] {
        if (WindowsManager != nullptr) WindowsManager->ShowArenaInfo();
    });
    if (_parallaxController) {
        // The parallax gets its controllers before it is activated.
        _parallaxController->Init(PlayerController, SettingsController);
        _parallaxController->Activate();
    }
}

void SelectArenaWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _infoBtn->RemoveListener(_infoBtnHandle);
    if (_parallaxController) _parallaxController->Deactivate();
}

// The flag is set before the event, so a listener that checks it already finds the window ready.
void SelectArenaWindow::ShowAnimationComplete() {
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

// Takes the callback by value: callers pass _onClose, which Dispose sets to null, and the copy
// stays valid through that.
void SelectArenaWindow::Hide(Action onDone) {
    Window::Hide(std::move(onDone));
    IsReadyForInteraction = false;
}

// Safe to repeat, as the second call returns at once. The flag is set before anything is torn
// down, so a call coming back in meanwhile, or a picture callback, already sees the window as
// disposed.
void SelectArenaWindow::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Window::Dispose();
    IsReadyForInteraction = false;
    _stepCompleted.Dispose();
    for (const engine::Ref<ArenaItem>& item : _arenaItems) {
        // A row may have been destroyed with its object before this, which leaves its reference
        // empty.
        if (item) item->Dispose();
    }
    _arenaItems.clear();
    OnSelectArenaTutorialItemEvent.Clear();
    // The step handlers and the tutorial battle answer test this pointer, so clearing it also
    // turns off calls that are still on their way.
    _tutorialController = nullptr;
    _onClose = nullptr;
    if (_image) _image->Dispose();
    if (_characterLoader) _characterLoader->Dispose();
    if (_frameVFX) _frameVFX->Dispose();
    if (_parallaxController) _parallaxController->Clear();
}

engine::ScrollRect* SelectArenaWindow::ScrollRect() const { return _scrollRect.get(); }

StateBtn* SelectArenaWindow::CloseBtn() const { return _closeBtn.get(); }

DummyBtn* SelectArenaWindow::InfoBtn() const { return _infoBtn.get(); }

engine::RectTransform* SelectArenaWindow::TutorialAreaTap() const {
    return _tutorialAreaTapRect.get();
}

void SelectArenaWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    // Optional: a template without card tilt leaves it out.
    if (!binder.reading() || binder.Find("_parallaxController") != nullptr) {
        binder.Reference("_parallaxController", _parallaxController);
    }
    binder.Reference("_title", _title);
    binder.Reference("_infoBtn", _infoBtn);
    binder.Reference("_closeBtn", _closeBtn);
    // Bound as an asset and not as a reference within the window, since AddRow instantiates a copy
    // of it for each arena.
    binder.Asset("_arenaItemTemplate", _arenaItemTemplate);
    binder.Reference("_content", _content);
    binder.Reference("_scrollRect", _scrollRect);
    binder.Reference("_age", _age);
    binder.Reference("_image", _image);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_frameVFX", _frameVFX);
    binder.References("_tutorialMask", _tutorialMask);
    binder.Reference("_tutorialAreaTapRect", _tutorialAreaTapRect);
}

}  // namespace kestrune::ui
