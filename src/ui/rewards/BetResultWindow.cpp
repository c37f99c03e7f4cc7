/*
 * Shows how a battle or a bet ended: two cards, their like counts, the rewards and a share button.
 * Preload stores the event and decides which card stands on which side; Load then relies on that
 * choice to fetch the pictures, fill in the rewards and join the tutorial. Pictures arrive through
 * callbacks, which reveal the look buttons and start the winner's highlight. Those callbacks can
 * outlive the window's use, so they hold a reference and check _disposed, which Dispose sets
 * before it tears the parts down.
 */
#include "ui/rewards/BetResultWindow.h"

#include "app/UiScaler.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/EventsMessageActionEvent.h"
#include "content/cache/CacheContainer.h"
#include "content/drops/BundleCurrencyDropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/ArenaLibrary.h"
#include "content/library/HackDropsLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/plugins/clipboard/Clipboard.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "player/PlayerController.h"
#include "player/ShareController.h"
#include "server/game/EEventType.h"
#include "ui/bets/BetResultAnimation.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/IBetResultAnimation.h"
#include "ui/rewards/IBetResultTutorial.h"
#include "ui/widgets/FrameRun.h"
#include "ui/widgets/LikePanel.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

// Gives null when there is no library as well as when the library has no locale, so callers need
// just one check.
const LocaleLibData* CurrentLocale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// The place of the share's analytics: the event type's name.
std::string EventTypeName(std::int32_t type) {
    // A type outside the three named ones is reported as its decimal number.
    switch (static_cast<EEventType>(type)) {
        case EEventType::BattleDone: return "BattleDone";
        case EEventType::BetWinner: return "BetWinner";
        case EEventType::BetLoser: return "BetLoser";
        default: return std::to_string(type);
    }
}

}  // namespace

// Writes the same nested shape that from_json reads: "Win" and "Lose", each holding "Pos" and
// "Size".
void to_json(json::Value& out, const StateCharacterSettings& settings) {
    const auto write = [](const StateCharacterSettings::Settings& state) {
        json::Value pos;
        json::Value size;
        engine::to_json(pos, state.Pos);
        engine::to_json(size, state.Size);
        return json::Value{{"Pos", pos}, {"Size", size}};
    };
    out = json::Value{{"Win", write(settings.Win)}, {"Lose", write(settings.Lose)}};
}

// Each key is optional. A missing one leaves the value already in settings, so a template can
// override just a position and keep the size.
void from_json(const json::Value& in, StateCharacterSettings& settings) {
    const auto read = [&](const char* key, StateCharacterSettings::Settings& state) {
        if (!in.contains(key)) return;
        const json::Value& value = in.at(key);
        if (value.contains("Pos")) engine::from_json(value.at("Pos"), state.Pos);
        if (value.contains("Size")) engine::from_json(value.at("Size"), state.Size);
    };
    read("Win", settings.Win);
    read("Lose", settings.Lose);
}

void BetResultWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<BetResultWindow>("BetResultWindow");
}

// Needs the bound references, as it already writes the title, the like panels and the arena. It
// has to run before Load, which reads the cards chosen here.
void BetResultWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                              std::shared_ptr<kestrune::UiScaler> uiScaler,
                              IBetResultTutorial* tutorialController,
                              const kestrune::ResponseEvent& eventData,
                              kestrune::ShareController* shareController,
                              const std::string& openFrom) {
    _uiFactory = std::move(uiFactory);
    _uiScaler = std::move(uiScaler);
    _tutorialController = tutorialController;
    _data = eventData;
    _shareController = shareController;
    _openFrom = openFrom;
    // Reads _data, so it has to follow the assignment of the event above.
    DecideSides();
    // Hidden first and shown again just for a known arena, so an unknown id leaves no empty arena
    // block behind.
    _arenaContent->SetActive(false);
    ArenaLibrary* arenas = ArenaLibrary::Instance();
    const ArenaLibItem* arena = arenas != nullptr ? arenas->GetItem(_data.arenaId) : nullptr;
    if (arena != nullptr) {
        _arenaTitle->SetText(arena->title);
        _arenaContent->SetActive(true);
    }
}

// A controller set here before Load takes the place of the template's own. Clearing the flag tells
// Dispose that this one does not depend on the _animation reference.
void BetResultWindow::SetAnimationController(IBetResultAnimation* animationController) {
    _animationController = animationController;
    _animationFromTemplate = false;
}

engine::RectTransform* BetResultWindow::TutorialAreaTap() const {
    return _tutorialAreaTapRect.get();
}

DummyBtn* BetResultWindow::CloseBtn() const { return _closeBtn.get(); }

// Picks the winner's and the loser's card, then puts them left and right. For the two bet events
// the type alone fixes the side; for the rest the left side wins when the winning card belongs to
// the event's user.
void BetResultWindow::DecideSides() {
    // Static, so that the reference below has a lasting empty list to bind to when the event
    // carries no cards, and the real list need not be copied.
    static const std::vector<kestrune::ResponseChar> kNoCards;
    const std::vector<kestrune::ResponseChar>& cards = _data.cards ? *_data.cards : kNoCards;
    const auto winner = std::find_if(cards.begin(), cards.end(), [&](const auto& card) {
        return card.id == _data.winner;
    });
    // The loser is the first card whose id is not the winner's; further cards are ignored.
    const auto loser = std::find_if(cards.begin(), cards.end(), [&](const auto& card) {
        return card.id != _data.winner;
    });
    // A side that is not found becomes a default card, so the code further on needs no null
    // checks. These are copies, independent of the list in _data.
    const kestrune::ResponseChar winnerCard = winner != cards.end() ? *winner : ResponseChar{};
    const kestrune::ResponseChar loserCard = loser != cards.end() ? *loser : ResponseChar{};

    bool leftWins = false;
    std::string outcome;
    const LocaleLibData* locale = CurrentLocale();
    // Takes a pointer to the member, so that each case names just its text and the missing locale
    // is handled in one place.
    const auto text = [&](std::string LocaleLibData::Windows::BetResult::*field) {
        return locale != nullptr ? locale->windows.betResult.*field : std::string();
    };
    using Texts = LocaleLibData::Windows::BetResult;
    switch (static_cast<EEventType>(_data.type)) {
        case EEventType::BetWinner:
            leftWins = true;
            outcome = text(&Texts::betTitleWin);
            break;
        case EEventType::BetLoser:
            outcome = text(&Texts::betTitleLose);
            break;
        default:
            // The check that a winner was found matters: without it the default card's userId
            // would be compared with the user's and might match.
            leftWins = winner != cards.end() && winnerCard.userId == _data.userId;
            outcome = text(leftWins ? &Texts::battleTitleWin : &Texts::battleTitleLose);
            break;
    }
    // With cards A and B, winner B and a BetLoser event, leftWins is false: A goes left as the
    // loser and B goes right as the winner.
    _char1 = leftWins ? winnerCard : loserCard;
    _char2 = leftWins ? loserCard : winnerCard;
    _title->SetText(outcome);
    ShowState(leftWins);
}

// Dresses both sides for the result. The counts go by size and not by their order in the list:
// with bets 8 and 3 and the right side winning, the left panel shows 3 with the losing look and
// the right panel 8 with the winning one.
void BetResultWindow::ShowState(bool leftWins) {
    int larger = 0;
    int smaller = 0;
    // minmax_element on an empty range returns end iterators, which must not be dereferenced;
    // without bets both counts stay 0. A single bet is both lowest and highest, so both panels
    // show it.
    if (_data.bets && !_data.bets->empty()) {
        const auto [low, high] = std::minmax_element(_data.bets->begin(), _data.bets->end());
        larger = *high;
        smaller = *low;
    }
    const auto& win = [&](LikePanel& panel, int count) { panel.Load(_winBack, _winIcon, count); };
    const auto& lose = [&](LikePanel& panel, int count) {
        panel.Load(_loseBack, _loseIcon, count);
    };
    if (leftWins) {
        win(*_leftLikePanel, larger);
        lose(*_rightLikePanel, smaller);
    } else {
        lose(*_leftLikePanel, smaller);
        win(*_rightLikePanel, larger);
    }
    // This badge and its frame tell the left side's result, not the winner's.
    _stateCharacterInBattle->SetSprite(leftWins ? _winIconText : _loseIconText);
    const StateCharacterSettings::Settings& left =
        leftWins ? _leftStateCharacterSettings.Win : _leftStateCharacterSettings.Lose;
    _leftItem->SetAnchoredPosition(left.Pos);
    _leftItem->SetSizeDelta(left.Size);
    // The right rect keeps its size.
    _rightItem->SetAnchoredPosition(leftWins ? _rightStateCharacterSettings.Lose.Pos
                                             : _rightStateCharacterSettings.Win.Pos);
    _frameStateCharacterInBattle->SetSprite(leftWins ? _winFrame : _loseFrame);
    // The native size comes from the sprite, so this has to follow the SetSprite call above.
    _stateCharacterInBattle->SetNativeSize();
}

// Fills the window from what Preload stored. The order matters in two places: the loaders start
// before the pictures are requested, and the tutorial comes last, once the rewards it points at
// are built.
void BetResultWindow::Load() {
    // Stays false until ShowAnimationComplete.
    IsReadyForInteraction = false;
    // The template's highlight is a fallback, used when SetAnimationController has supplied
    // nothing. The flag lets Dispose check that the object still exists.
    if (_animationController == nullptr && _animation) {
        _animationController = _animation.get();
        _animationFromTemplate = true;
    }
    // Applied by hand once, because the subscription in AttachListeners reports just later
    // changes.
    OnRectDimensionsChanged();
    const LocaleLibData* locale = CurrentLocale();
    if (locale != nullptr) _rewardsTitle->SetText(locale->windows.betResult.rewardsTitle);
    // No tutorial controller counts as a finished chain. The early return further down relies on
    // this: past it, _tutorialController is known to be non-null.
    const bool chainFinished =
        _tutorialController == nullptr || _tutorialController->IsSevenStepsCompleted();
    if (chainFinished) {
        _shareBtn->Init();
        LoadShareDrop();
    } else {
        // While the chain is unfinished, sharing is hidden and its drop is not looked up, so
        // _shareDrops is not set here.
        _shareBtn->gameObject()->SetActive(false);
    }
    _titleClickCount = 0;

    for (CharacterLoader* loader : {_characterLoaderLeft.get(), _characterLoaderRight.get()}) {
        loader->Abort();
    }
    _imageFrameLeftDef->SetActive(true);
    _imageFrameRightDef->SetActive(true);
    // Loaders start and look buttons hide before LoadPicture is called. If a picture were
    // delivered at once, doing this afterwards would restart its loader and hide its button again.
    _characterLoaderLeft->Play();
    _characterLoaderRight->Play();
    _leftLookBtn->gameObject()->SetActive(false);
    _rightLookBtn->gameObject()->SetActive(false);
    LoadPicture(true);
    LoadPicture(false);
    if (_parallaxController) {
        _parallaxController->Add(_leftImage.get());
        _parallaxController->Add(_rightImage.get());
    }
    const std::string ageFormat = locale != nullptr ? locale->shared.age : std::string();
    _leftAge->SetText(ageFormat + " " + std::to_string(_char1.age));
    _rightAge->SetText(ageFormat + " " + std::to_string(_char2.age));
    LoadRewards();

    if (chainFinished) return;
    // With a tutorial already playing, the window just listens for its steps. Otherwise it offers
    // its own trigger and listens only if that trigger really became the playing one.
    if (_tutorialController->IsPlaying()) {
        SubscribeTutorial();
        return;
    }
    _tutorialController->ActivateTrigger(TutorialStepShowRewardInBetResultWindow);
    if (_tutorialController->PlayingStepTrigger() == TutorialStepShowRewardInBetResultWindow) {
        SubscribeTutorial();
    }
}

void BetResultWindow::SubscribeTutorial() {
    // The handle is kept because the handler captures the bare this: OnStepCompleted and Dispose
    // both use it to stop listening.
    _stepCompleted = _tutorialController->OnStepCompleted().Subscribe(
        [this](std::int32_t stepId) { OnStepCompleted(stepId); });
}

// An event without a drop still goes through Build, with an empty set of drops.
void BetResultWindow::LoadRewards() {
    kestrune::Drops drops;
    if (_data.drop) drops.LoadFromServer(*_data.drop);
    if (_dropTemplate) {
        _dropItems.Build(*_lineDropTemplate, _linePlace.get(), *_dropTemplate, DropsPerLine,
                         _uiFactory, drops, static_cast<std::int32_t>(EDropType::CARDS));
    }
    // Rebuilt right away, after the drop lines are in place, so that the layout already counts
    // them instead of waiting for the next layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_battleLayout.get());
}

// Finds the bonus offered for sharing this battle and shows it on the share button. It is looked
// up by targetId, the same id that OnShareClick shares and checks again.
void BetResultWindow::LoadShareDrop() {
    // Cleared first, so that each early return below leaves no drop from before for OnShareClick
    // to pass on.
    _shareDrops = nullptr;
    if (_shareController == nullptr || !_shareController->CanBattleGetDrop(_data.targetId)) return;
    HackDropsLibrary* library = HackDropsLibrary::Instance();
    const HackDropsLibItem* item =
        library != nullptr ? library->GetItem(HackDropsLibrary::ShareConfrontation) : nullptr;
    if (item == nullptr) return;
    auto drops = std::make_shared<kestrune::Drops>();
    drops->AddToDrops(item->drop);
    std::shared_ptr<BundleCurrencyDropItem> currency = drops->GetCurrency1();
    // One currency is shown: the second counts just when the first is absent, and with neither
    // there is no offer.
    if (!currency) currency = drops->GetCurrency2();
    if (!currency) return;
    _shareDrops = drops;
    // The drop is already stored, so without a factory the share still carries it and just the
    // preview is skipped.
    if (!_uiFactory) return;
    const engine::Ref<ShareBtn> shareBtn = _shareBtn;
    const std::string count = "+" + currency->Count;
    // The preview may come later, so the callback captures the button and the finished text, not
    // the window. A Count of "50" is shown as "+50".
    currency->GetSmallPreview(*_uiFactory, [shareBtn, count](std::shared_ptr<engine::Sprite> sprite) {
        if (shareBtn) shareBtn->LoadDrop(std::move(sprite), count);
    });
}

void BetResultWindow::LoadPicture(bool left) {
    ParallaxImage* image = left ? _leftImage.get() : _rightImage.get();
    const kestrune::ResponseChar& card = left ? _char1 : _char2;
    // Held by the callback in place of a bare this, as the picture may arrive after the window has
    // closed.
    const engine::Ref<BetResultWindow> self(this);
    image->Load(card.currentGeneration.image, caching::CacheContainer::Opponents,
                engine::TextureWrapMode::Repeat, [self, left] {
                    BetResultWindow* window = self.get();
                    // Two checks for two cases: the object is gone, or it still exists but has
                    // been disposed and its parts must not be touched.
                    if (window == nullptr || window->_disposed) {
                        engine::Log::Warning("BetResultWindow is null");
                        return;
                    }
                    window->OnPictureLoaded(left);
                });
}

// Runs once for each side as its picture arrives, in either order. Each side stops its own loader
// and shows its own button, but only the winner's goes on to the frame effect and the highlight.
void BetResultWindow::OnPictureLoaded(bool left) {
    (left ? _characterLoaderLeft : _characterLoaderRight)->Stop();
    (left ? _leftLookBtn : _rightLookBtn)->gameObject()->SetActive(true);
    const kestrune::ResponseChar& card = left ? _char1 : _char2;
    // The empty check keeps a default card, used for a side that was not found, from matching an
    // event whose winner is empty too.
    if (card.id.empty() || card.id != _data.winner) return;
    (left ? _frameRunLeftVFX : _frameRunRightVFX)->Init();
    // The frame effect above has started by now; it does not need an animation controller.
    if (_animationController == nullptr) return;
    if (left) {
        _animationController->ShowLeftAnimWinner();
    } else {
        _animationController->ShowRightAnimWinner();
    }
}

// For an admin, the third click and those after it copy the event's id and show it in place of the
// title. Clicks are counted for everyone, and Load sets the count back to 0.
void BetResultWindow::OnTitleClick() {
    ++_titleClickCount;
    if (!PlayerController || !PlayerController->IsAdmin() || _titleClickCount <= 2) return;
    vornhald::plugins::Clipboard::Push(_data.id);
    _title->SetText("id:" + _data.id);
}

void BetResultWindow::OnLookClick(bool left) {
    if (WindowsManager == nullptr) return;
    const kestrune::ResponseChar& card = left ? _char1 : _char2;
    WindowsManager->ShowCharacterPreview(card.currentGeneration.image, card, nullptr);
}

// Starts the share and logs the click. The log entry does not wait for the share to finish and is
// written even without a share controller.
void BetResultWindow::OnShareClick() {
    if (_shareController != nullptr) {
        const engine::Ref<BetResultWindow> self(this);
        // Copied, so that the callback can ask about this battle without reading _data. It also
        // uses the bare controller pointer, so the controller has to outlive a pending share.
        const std::string battleId = _data.targetId;
        kestrune::ShareController* shareController = _shareController;
        _shareController->ShareBattleDone(
            battleId, _char1, _char2, _shareDrops, "bet_result",
            [self, battleId, shareController] {
                BetResultWindow* window = self.get();
                if (window == nullptr || window->_disposed) return;
                // If the battle can still give its drop, the share did not use it up, so the offer
                // stays on the button.
                if (shareController->CanBattleGetDrop(battleId)) return;
                window->_shareDrops = nullptr;
                window->_shareBtn->HideDrop();
            });
    }
    if (AnalyticsService) {
        AnalyticsService->LogEvent(EventsMessageActionEvent(
            EventsMessageActionStatus::Message_share, EventTypeName(_data.type),
            PlayerController.get(), SettingsController.get()));
    }
}

void BetResultWindow::OnRectDimensionsChanged() {
    if (_animationController != nullptr) {
        // The comparison is strict: a ratio equal to RatioSeparatingValue is not wide.
        _animationController->SetWide(kestrune::UiScaler::GetRatio() < RatioSeparatingValue);
    }
}

// Moves the tutorial on when a step ends, going by the step's trigger. Triggers not listed here
// are ignored and the window keeps listening.
void BetResultWindow::OnStepCompleted(std::int32_t stepId) {
    if (_tutorialController == nullptr) return;
    switch (_tutorialController->GetTriggerIdByStepId(stepId)) {
        case TutorialStepShowRewardInBetResultWindow:
            // Unsubscribed before the next step is shown, so that the steps that follow no longer
            // reach this window.
            _stepCompleted.Dispose();
            _tutorialController->ShowNextStepByTriggerId();
            _tutorialController->SetSevenStepsCompleted(true);
            break;
        case TutorialStepShowFirstBattleWinEventItem:
            // The subscription is kept here, because more steps of interest to the window may
            // follow.
            _tutorialController->ShowNextStepByTriggerId();
            break;
        // Trigger id 0 ends the listening without asking for a next step.
        case 0: _stepCompleted.Dispose(); break;
        default: break;
    }
}

// Keeps a handle for each listener, since the lambdas capture the bare this and DetachListeners
// has to remove exactly these.
void BetResultWindow::AttachListeners() {
    _leftLookHandle = _leftLookBtn->onClick().AddListener([this] { OnLookClick(true); });
    _rightLookHandle = _rightLookBtn->onClick().AddListener([this] { OnLookClick(false); });
    _closeBtnHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _titleBtnHandle = _titleBtn->AddListener([this] { OnTitleClick(); });
    _shareBtnHandle = _shareBtn->AddListener([this] { OnShareClick(); });
    if (_uiScaler) {
        _rectDimensionsChanged =
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { OnRectDimensionsChanged(); });
    }
    if (_parallaxController) {
        // Hands over the player and the settings before the tilt is switched on.
        _parallaxController->Init(PlayerController, SettingsController);
        _parallaxController->Activate();
    }
}

void BetResultWindow::DetachListeners() {
    // The look handles are optional and are reset after use, so a detach without an attach, or a
    // second one, does not remove them again.
    if (_leftLookHandle) _leftLookBtn->onClick().RemoveListener(*_leftLookHandle);
    if (_rightLookHandle) _rightLookBtn->onClick().RemoveListener(*_rightLookHandle);
    _leftLookHandle.reset();
    _rightLookHandle.reset();
    _closeBtn->RemoveListener(_closeBtnHandle);
    _titleBtn->RemoveListener(_titleBtnHandle);
    _shareBtn->RemoveListener(_shareBtnHandle);
    _rectDimensionsChanged.Dispose();
    if (_parallaxController) _parallaxController->Deactivate();
}

// The flag is set before the event is raised, so that a handler that checks it already finds the
// window ready.
void BetResultWindow::ShowAnimationComplete() {
    IsReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void BetResultWindow::AnimateHide(Action onDone) {
    // Set before the hide animation starts, so the window does not count as ready while it is
    // leaving.
    IsReadyForInteraction = false;
    Window::AnimateHide(std::move(onDone));
}

// Can be called again without effect. The references are checked for null, as the child objects
// may already be gone when the window is disposed.
void BetResultWindow::Dispose() {
    if (_disposed) return;
    // Set before the teardown, so that a picture or share callback arriving from now on turns back
    // at its check.
    _disposed = true;
    Window::Dispose();
    _stepCompleted.Dispose();
    _rectDimensionsChanged.Dispose();
    for (ParallaxImage* image : {_leftImage.get(), _rightImage.get()}) {
        if (image != nullptr) image->Dispose();
    }
    for (CharacterLoader* loader : {_characterLoaderLeft.get(), _characterLoaderRight.get()}) {
        if (loader != nullptr) loader->Dispose();
    }
    for (FrameRun* frame : {_frameRunLeftVFX.get(), _frameRunRightVFX.get()}) {
        if (frame != nullptr) frame->Dispose();
    }
    _dropItems.Clear();
    // The template's highlight may have gone with the object already.
    if (_animationController != nullptr && (!_animationFromTemplate || _animation)) {
        _animationController->ResetAllDataAnimWinner();
    }
    if (_parallaxController) _parallaxController->Clear();
}

// Ties the template's names to the members. The two optional references are looked up first when
// reading; otherwise they are always passed on, so their names are not left out.
void BetResultWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_titleBtn", _titleBtn);
    // Optional: a template without card tilt leaves it out.
    if (!binder.reading() || binder.Find("_parallaxController") != nullptr) {
        binder.Reference("_parallaxController", _parallaxController);
    }
    binder.Reference("_leftItem", _leftItem);
    binder.Reference("_leftImage", _leftImage);
    binder.Reference("_leftLookBtn", _leftLookBtn);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_shareBtn", _shareBtn);
    binder.Reference("_frameRunLeftVFX", _frameRunLeftVFX);
    binder.Field("_leftStateCharacterSettings", _leftStateCharacterSettings);
    binder.Reference("_characterLoaderLeft", _characterLoaderLeft);
    binder.Reference("_leftLikePanel", _leftLikePanel);
    binder.Reference("_stateCharacterInBattle", _stateCharacterInBattle);
    binder.Reference("_frameStateCharacterInBattle", _frameStateCharacterInBattle);
    binder.Reference("_imageFrameLeftDef", _imageFrameLeftDef);
    binder.Reference("_leftAge", _leftAge);
    binder.Reference("_rightItem", _rightItem);
    binder.Reference("_rightImage", _rightImage);
    binder.Reference("_rightLookBtn", _rightLookBtn);
    binder.Reference("_frameRunRightVFX", _frameRunRightVFX);
    binder.Field("_rightStateCharacterSettings", _rightStateCharacterSettings);
    binder.Reference("_characterLoaderRight", _characterLoaderRight);
    binder.Reference("_imageFrameRightDef", _imageFrameRightDef);
    binder.Reference("_rightLikePanel", _rightLikePanel);
    binder.Reference("_rightAge", _rightAge);
    binder.Reference("_rewardsTitle", _rewardsTitle);
    binder.Reference("_battleLayout", _battleLayout);
    binder.Reference("_lineDropTemplate", _lineDropTemplate);
    binder.Reference("_linePlace", _linePlace);
    binder.Asset("_dropTemplate", _dropTemplate);
    binder.Reference("_tutorialAreaTapRect", _tutorialAreaTapRect);
    binder.Asset("_winBack", _winBack);
    binder.Asset("_loseBack", _loseBack);
    binder.Asset("_winIconText", _winIconText);
    binder.Asset("_loseIconText", _loseIconText);
    binder.Asset("_winIcon", _winIcon);
    binder.Asset("_loseIcon", _loseIcon);
    binder.Asset("_winFrame", _winFrame);
    binder.Asset("_loseFrame", _loseFrame);
    binder.Reference("_arenaContent", _arenaContent);
    binder.Reference("_arenaTitle", _arenaTitle);
    // Optional: a template without the winner highlight leaves it out.
    if (!binder.reading() || binder.Find("_animationController") != nullptr) {
        // The template's name fills _animation, not the member called _animationController; Load
        // copies the pointer across if no other controller was set.
        binder.Reference("_animationController", _animation);
    }
}

}  // namespace kestrune::ui
