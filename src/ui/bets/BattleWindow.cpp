/*
 * Shows one card's battle, from the search for a rival through the fight to the result. Preload
 * stores the card id and the services, Load fills the left card and may ask for the battle, and
 * OnBattleInfoGet fills the right card and lets SetState choose the view again. An event that
 * targets this battle leads to SetResultState, which turns the close button into the way to the
 * result page. Picture and name callbacks can arrive late, so they check _alive before they touch
 * the window.
 */
#include "ui/bets/BattleWindow.h"

#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/SubTutorialEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "core/tweens/DOVirtualDbg.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/tween/Tween.h"
#include "player/CharactersController.h"
#include "player/SettingsController.h"
#include "server/game/TimeUtil.h"
#include "ui/bets/IBattleGameController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/FrameRun.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace kestrune::ui {
namespace {

using vornhald::debugging::Debug;

const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// mm:ss of a span, the hours dropped; a negative span shows as 0.
std::string TimerText(std::int32_t seconds) {
    return vornhald::utils::TimeUtil::SecondsToTime(std::max(0, seconds), false, false, true, true);
}

// An unset reference is skipped, so the state methods can switch template parts without checking
// each one.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the component's whole game object, not just the component. For a GameObject reference
// the plain overload above is chosen, since it is not a template.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

}  // namespace

void BattleWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<BattleWindow>("BattleWindow");
}

// Has to run before Load, which finds the card through _cardId.
void BattleWindow::Preload(const std::string& characterId,
                           std::shared_ptr<IBattleGameController> gameController,
                           kestrune::CharactersController* charactersController,
                           std::shared_ptr<UiFactory> uiFactory,
                           std::shared_ptr<kestrune::UiScaler> uiScaler) {
    _gameController = std::move(gameController);
    _charactersController = charactersController;
    _uiFactory = std::move(uiFactory);
    _uiScaler = std::move(uiScaler);
    _characterId = characterId;
    _cardId = characterId;
    if (_charactersController != nullptr) _charactersController->GetLocalCharacter(characterId, true);
    // Hidden until FillArena has found the arena and set its title and icons.
    SetActive(_arenaContent, false);
    _isTutor = false;
}

// Call this after Preload, which sets _isTutor back to false. The state methods switch just the
// right look button, so the left one stays hidden from here on.
void BattleWindow::PreloadTutorial(IArenaTutorial* tutorialController) {
    _tutorialController = tutorialController;
    _isTutor = true;
    SetActive(_cards.left.lookBtn, false);
    SetActive(_cards.right.lookBtn, false);
}

void BattleWindow::SetActiveTutorButton(bool active) { SetActive(_tutorBtn, active); }

// Looks the card up on each call instead of keeping a pointer, so State and BattleId are current.
// Callers must expect null, which is also the answer without a controller.
const kestrune::CharactersData::Character* BattleWindow::Card() const {
    return _charactersController != nullptr ? _charactersController->GetCharacter(_cardId) : nullptr;
}

kestrune::CharactersLocalData::Character* BattleWindow::LocalCard() const {
    return _charactersController != nullptr ? _charactersController->GetLocalCharacter(_cardId, false)
                                            : nullptr;
}

void BattleWindow::Load() {
    IsReadyForInteraction = false;
    IsUpdateResultStateEvent = false;
    SetActiveTutorButton(false);
    AdjustResolution();
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) _closeTap->SetText(locale->windows.tapText);
    _cards.Prepare();

    const kestrune::CharactersData::Character* card = Card();
    if (card != nullptr) {
        // Starts from an empty record so that nothing of an earlier card remains. If the card has
        // no current generation, the image stays empty and LoadPicture leaves the spinner turning.
        _char1 = kestrune::ResponseChar{};
        _char1.id = card->Id;
        _char1.libId = card->LibId;
        _char1.level = card->Level;
        _char1.name = card->Name;
        _char1.baseImage = card->BaseImage;
        _char1.age = card->Age;
        if (card->CurrentGeneration) {
            _char1.currentGeneration.id = card->CurrentGeneration->Id;
            _char1.currentGeneration.image = card->CurrentGeneration->Image;
            _char1.currentGeneration.modifiers = card->CurrentGeneration->Mods;
        }
        if (!card->BaseImage.empty()) LoadCardName(card->BaseImage);
    }
    // The spinner starts before the picture is requested, because the picture's callback stops it.
    // In the reverse order a picture that is ready at once would leave it turning.
    _cards.left.loader->Play();
    LoadPicture(true, _char1.currentGeneration.image);
    _cards.left.age->SetText(BattleCardPair::AgeText(_char1.age));

    SetState();

    const kestrune::CharactersLocalData::Character* local = LocalCard();
    // While a search runs, with a start time other than 0, no battle is requested. The callback is
    // null because the window takes battle data from the OnBattleInfoGet event that
    // AttachListeners subscribes to.
    if (card != nullptr && (local == nullptr || local->BattleSearchStartTime == 0) && _gameController) {
        _gameController->GetBattleInfo(card->BattleId, nullptr);
    }
    if (_gameController) {
        // Subscribed here and not in AttachListeners, so DetachListeners leaves it in place;
        // SetResultState and Dispose end it.
        _eventGet = _gameController->OnEventGet().Subscribe(
            [this](const kestrune::ResponseEvent& e) { OnEventGet(e); });
    }
    FillArena();
}

void BattleWindow::LoadCardName(const std::string& baseImage) {
    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    const std::weak_ptr<bool> alive = _alive;
    // The layer is captured weakly so that its callback does not keep it alive. The weak copy of
    // _alive expires when Dispose resets the original, and it is tested before any member is used.
    layer->Fetch(baseImage).OnComplete([this, alive, weak = std::weak_ptr(layer)] {
        const auto live = weak.lock();
        if (alive.expired() || !live || !live->CharacterData) return;
        _char1.name = live->CharacterData->name;
    });
    const std::string locale = SettingsController ? SettingsController->Locale() : std::string();
    // Started after the callback is attached, so a load that completes at once is not missed.
    // Until then _char1 keeps the name that Load took from the card.
    layer->LoadAs<caching::CharacterJson>(locale);
}

void BattleWindow::LoadPicture(bool left, const std::string& image) {
    ParallaxImage* target = left ? _cards.left.image.get() : _cards.right.image.get();
    // A card without a picture keeps its spinner.
    if (image.empty()) return;
    const std::weak_ptr<bool> alive = _alive;
    // The callback tests alive first, because _disposed is itself a member and may be read only
    // while the window exists. For the right card it also turns off the glow that
    // SetMatchmakingState turned on.
    target->Load(image, caching::CacheContainer::Player, engine::TextureWrapMode::Repeat,
                 [this, alive, left] {
                     if (alive.expired() || _disposed) return;
                     if (left) {
                         _cards.left.loader->Stop();
                         return;
                     }
                     _cards.right.loader->Stop();
                     SetActive(_glowUnknownVFX, false);
                 });
}

void BattleWindow::FillArena() {
    const kestrune::CharactersLocalData::Character* local = LocalCard();
    // A missing local record counts as -1, the same as no selected arena, so one test covers both
    // cases.
    const std::int32_t arenaId = local != nullptr ? local->SelectedArenaId : -1;
    if (arenaId == -1) {
        Debug::LogError("_character.id : " + _cardId + " " +
                        fmt::format("_character.SelectedArenaId = {0} ArenaId no correct", arenaId));
        return;
    }
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    const ArenaLibItem* arena = arenas != nullptr ? arenas->GetItem(arenaId) : nullptr;
    // An id that the library does not know ends here without a log entry, and the arena block
    // stays hidden.
    if (arena == nullptr) return;
    _arenaTitle->SetText(arena->title);
    if (_uiFactory) {
        std::shared_ptr<engine::Sprite> icon = _uiFactory->GetSpriteArenaByType(arena->Type(), false);
        _imageArenaLeft->SetSprite(icon);
        _imageArenaRight->SetSprite(icon);
    }
    SetActive(_arenaContent, true);
}

// Chooses the view from the card's state and the local search time. In the Battle state a start
// time of 1000 means matchmaking, while 0 or no local record means battle. In any other state the
// result is shown if an event is already stored; without one the present view stays.
void BattleWindow::SetState() {
    const kestrune::CharactersData::Character* card = Card();
    if (card != nullptr && card->State == kestrune::ECharState::Battle) {
        const kestrune::CharactersLocalData::Character* local = LocalCard();
        if (local != nullptr && local->BattleSearchStartTime >= 1) {
            SetMatchmakingState();
        } else {
            SetBattleState();
        }
        return;
    }
    if (_eventData) SetResultState();
}

void BattleWindow::SetMatchmakingState() {
    _state = State::Matchmaking;
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) _matchmakingTitle->SetText(locale->windows.battle.matchmakingTitle);
    SetActive(_cards.right.image, false);
    SetActive(_unknownContent, true);
    SetActive(_cards.right.lookBtn, false);
    // Stays on when the battle view takes over and goes off once the right picture has loaded, so
    // the glow covers the wait for that picture.
    SetActive(_glowUnknownVFX, true);
    SetActive(_battleContent, false);
    SetActive(_matchmakingContent, true);
    SetActive(_resultContent, false);
}

void BattleWindow::SetBattleState() {
    _state = State::Battle;
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) _battleTitle->SetText(locale->windows.battle.battleTitle);
    SetActive(_cards.right.image, true);
    SetActive(_unknownContent, false);
    SetActive(_cards.right.lookBtn, !_isTutor);
    SetActive(_matchmakingContent, false);
    SetActive(_battleContent, true);
    SetActive(_timerContent, true);
    SetActive(_resultContent, false);
    if (_battleContent) {
        // Lays the block out now, after it has been activated and given its title, instead of
        // waiting for the next layout pass.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(
            _battleContent->GetComponent<engine::RectTransform>());
    }
    // The delayed log entry below belongs to the tutorial alone, so an ordinary battle leaves
    // here.
    if (!_isTutor) return;
    // The call outlives the window: it holds the services it logs with.
    _tween = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        "BattleWindow.SetBattleState", TutorialHoldDelay,
        [analytics = AnalyticsService, player = PlayerController, settings = SettingsController] {
            if (!analytics) return;
            analytics->LogEvent(SubTutorialEvent(SubTutorialType::hold_battle_window, 0,
                                                 player.get(), settings.get()));
        },
        true);
}

void BattleWindow::SetResultState() {
    _state = State::Result;
    // Raised before the flag below is set, so a listener that reads IsUpdateResultStateEvent
    // during the event does not yet see it set by this call.
    if (_eventData) OnShowResultStateEvent.Raise(*_eventData);
    IsUpdateResultStateEvent = true;
    _eventGet.Dispose();
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) {
        _resultTitle->SetText(locale->windows.battle.resultTitle);
        _closeTap->SetText(locale->windows.battle.tapToResults);
    }
    SetActive(_cards.right.image, true);
    SetActive(_unknownContent, false);
    SetActive(_cards.right.lookBtn, !_isTutor);
    SetActive(_matchmakingContent, false);
    SetActive(_battleContent, false);
    SetActive(_timerContent, false);
    SetActive(_resultContent, true);
    // An empty id makes Update return at once, which stops both timers. Card and LocalCard go on
    // working, since they use _cardId.
    _characterId.clear();
    // From now on a tap opens the result instead of just closing. Both old listeners are removed
    // first; otherwise one tap would run the close and the result click together, or the result
    // click twice if this state is entered again.
    _closeBtn->RemoveListener(_closeBtnHandle);
    _closeBtn->RemoveListener(_resultBtnHandle);
    _closeBtnHandle = 0;
    _resultBtnHandle = _closeBtn->AddListener([this] { OnResultClick(); });
}

void BattleWindow::OnBattleInfoGet(const kestrune::ResponseBattle& data) {
    const kestrune::CharactersData::Character* card = Card();
    // Data for another battle is ignored, as is any data while the card cannot be found.
    if (card == nullptr || data.id != card->BattleId) return;
    if (data.cards) {
        // The order of the cards does not matter. If the list holds ids "a" and "b" and this card
        // is "b", then "a" fills the right side and "b" replaces _char1.
        for (const kestrune::ResponseChar& other : *data.cards) {
            if (other.id == card->Id) {
                _char1 = other;
                continue;
            }
            _char2 = other;
            _cards.right.loader->Play();
            LoadPicture(false, other.currentGeneration.image);
            _cards.right.age->SetText(BattleCardPair::AgeText(other.age));
        }
    }
    // Stored before SetState, and needed by OnEventGet, which drops events as long as no battle id
    // is known.
    _battleId = data.id;
    SetState();
}

void BattleWindow::OnEventGet(const kestrune::ResponseEvent& e) {
    // Lets through only events aimed at the battle that OnBattleInfoGet last accepted; an empty
    // target never matches.
    if (!_battleId || e.targetId.empty() || e.targetId != *_battleId) return;
    _eventData = e;
    _tutorResponseEvent = e;
    const kestrune::CharactersData::Character* card = Card();
    // In the tutorial an event that comes while the card is still in the Battle state is stored
    // but not shown. A later SetState, run by OnBattleInfoGet, shows it once the card has left
    // that state.
    if (_isTutor && card != nullptr && card->State == kestrune::ECharState::Battle) return;
    SetResultState();
}

void BattleWindow::Update() {
    if (_characterId.empty()) return;
    UpdateTimers();
}

void BattleWindow::UpdateTimers() {
    const kestrune::CharactersData::Character* card = Card();
    const kestrune::CharactersLocalData::Character* local = LocalCard();
    if (card == nullptr) return;
    const std::int32_t searchStart = local != nullptr ? local->BattleSearchStartTime : 0;
    // The search time counts up: a start of 1000 and a server time of 1075 show 75 seconds.
    // Without a running search the card's remaining battle time is shown instead.
    if (searchStart > 0) {
        _matchmakingTimer->SetText(TimerText(kestrune::TimeUtil::GetCachedServerTime() - searchStart));
    } else {
        _battleTimer->SetText(TimerText(card->GetBattleRemainingTime()));
    }
}

void BattleWindow::OnCloseClick() {
    if (_isTutor) {
        const kestrune::CharactersLocalData::Character* local = LocalCard();
        // During the tutorial's search the tap is ignored, so the window stays open until the
        // battle has begun.
        if (local != nullptr && local->BattleSearchStartTime > 0) return;
        if (AnalyticsService) {
            AnalyticsService->LogEvent(SubTutorialEvent(SubTutorialType::close_battle_window, 0,
                                                        PlayerController.get(),
                                                        SettingsController.get()));
        }
        // The stored delayed call holds its own services and does not depend on the window, so it
        // would still run after closing unless it is killed here.
        KillTween();
    }
    Hide(nullptr);
}

void BattleWindow::OnResultClick() {
    // The event and the manager are copied before Hide, so opening the result needs no member of
    // the window afterwards. The type is written with ui:: because the member of the same name
    // hides it here.
    const std::optional<kestrune::ResponseEvent> result = _eventData;
    ui::WindowsManager* windowsManager = WindowsManager;
    Hide(nullptr);
    if (windowsManager != nullptr && result) windowsManager->ShowBetResult(*result, "battle_result");
}

void BattleWindow::OnLookClick(bool left) {
    if (WindowsManager == nullptr) return;
    if (left) {
        const kestrune::CharactersData::Character* card = Card();
        if (card != nullptr) {
            // The left preview gets the player's own card record, while the right one below gets
            // the battle's ResponseChar, the only data this window keeps on the rival.
            WindowsManager->ShowCharacterPreview(_char1.currentGeneration.image, *card, nullptr);
        }
        return;
    }
    WindowsManager->ShowCharacterPreview(_char2.currentGeneration.image, _char2, nullptr);
}

void BattleWindow::AdjustResolution() {
    _cards.AdjustResolution();
}

void BattleWindow::KillTween() {
    if (_tween) _tween->Kill();
    _tween = nullptr;
}

void BattleWindow::AttachListeners() {
    // When SetResultState has already bound the result click, the close click is not added, since
    // one tap would then run both.
    if (_resultBtnHandle == 0) _closeBtnHandle = _closeBtn->AddListener([this] { OnCloseClick(); });
    _cards.AttachLooks([this](bool left) { OnLookClick(left); });
    if (_gameController) {
        _battleInfoGet = _gameController->OnBattleInfoGet().Subscribe(
            [this](const kestrune::ResponseBattle& data) { OnBattleInfoGet(data); });
    }
    if (_uiScaler) {
        // Load sets the layout for the first showing; this keeps it right when the scaler reports
        // new dimensions later.
        _rectDimensionsChanged =
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { AdjustResolution(); });
    }
}

void BattleWindow::DetachListeners() {
    // Either handle may be the bound one, so both are removed; 0 then marks that neither is.
    _closeBtn->RemoveListener(_closeBtnHandle);
    _closeBtn->RemoveListener(_resultBtnHandle);
    _closeBtnHandle = 0;
    _resultBtnHandle = 0;
    _cards.DetachLooks();
    _battleInfoGet.Dispose();
    _rectDimensionsChanged.Dispose();
}

void BattleWindow::ShowAnimationComplete() {
    _cards.ShowFrameRuns();
    // Set before the event is raised, so listeners that check the flag already find the window
    // ready.
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void BattleWindow::Hide(Action onDone) {
    // Ends the frame effects that ShowAnimationComplete started before the base class begins to
    // hide the window.
    _cards.DisposeFrameRuns();
    Window::Hide(std::move(onDone));
    IsReadyForInteraction = false;
}

void BattleWindow::OnSwipe(Swipe) {}

void BattleWindow::Dispose() {
    // A repeated call stops here, so the base class is disposed only once.
    if (_disposed) return;
    _disposed = true;
    // Makes the weak copies in the picture and name callbacks expire. Coming before the cards are
    // disposed, it also shuts out a callback that fires during the cleanup.
    _alive.reset();
    _eventGet.Dispose();
    _battleInfoGet.Dispose();
    _rectDimensionsChanged.Dispose();
    _cards.Dispose();
    SetActive(_glowUnknownVFX, false);
    IsReadyForInteraction = false;
    Window::Dispose();
}

engine::RectTransform* BattleWindow::TutorialAreaTap() const { return _tutorialAreaTapRect.get(); }

DummyBtn* BattleWindow::TutorButton() const { return _tutorBtn.get(); }

DummyBtn* BattleWindow::CloseButtonWindow() const { return _closeBtn.get(); }

void BattleWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_closeTap", _closeTap);
    // The pair binds its fields with the same binder, so their names stand beside the window's own
    // and must not clash with them.
    _cards.Bind(binder);
    binder.Reference("_unknownContent", _unknownContent);
    binder.Reference("_glowUnknownVFX", _glowUnknownVFX);
    binder.Reference("_matchmakingContent", _matchmakingContent);
    binder.Reference("_matchmakingTitle", _matchmakingTitle);
    binder.Reference("_matchmakingTimer", _matchmakingTimer);
    binder.Reference("_battleContent", _battleContent);
    binder.Reference("_battleTitle", _battleTitle);
    binder.Reference("_battleTimer", _battleTimer);
    binder.Reference("_resultContent", _resultContent);
    binder.Reference("_resultTitle", _resultTitle);
    binder.Reference("_timerContent", _timerContent);
    binder.Reference("_arenaContent", _arenaContent);
    binder.Reference("_imageArenaLeft", _imageArenaLeft);
    binder.Reference("_imageArenaRight", _imageArenaRight);
    binder.Reference("_arenaTitle", _arenaTitle);
    binder.Reference("_tutorialAreaTapRect", _tutorialAreaTapRect);
    binder.Reference("_tutorBtn", _tutorBtn);
}

}  // namespace kestrune::ui
