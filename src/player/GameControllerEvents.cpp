// GameController: the server's events, quest and bet-reward progress, the level-up queue, the
// burn warnings and the news shown after entering the game.

#include "player/GameController.h"

#include "content/library/ControlLibrary.h"
#include "content/library/ECharacterRarityType.h"
#include "content/library/NewsLibItem.h"
#include "core/logging/Debug.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "player/BetRewardController.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EventsController.h"
#include "player/IGameWindows.h"
#include "player/ITutorialController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "server/game/EEventStatus.h"
#include "server/game/EEventType.h"
#include "server/game/GameRequestController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace kestrune {
namespace {

// A whole decimal number and nothing else, or none.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    // from_chars stops at the first character that doesn't fit, so comparing last with end rejects
    // trailing text: "12" gives 12, while "12s" stops at the s and gives none. A leading space or
    // plus sign and a value beyond 32 bits come back as errors.
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) return std::nullopt;
    return value;
}

// The pointer leads into the event's own card list, so it is valid only while that event lives. A
// missing list and an empty one both give null.
const ResponseChar* FirstCard(const ResponseEvent& e) {
    if (!e.cards || e.cards->empty()) return nullptr;
    return &e.cards->front();
}

}  // namespace

void GameController::OnEventsGet(const std::vector<ResponseEvent>& events) {
    // The caller's list is const, so a copy is sorted. Effects then apply in stamp order, and
    // events with equal stamps keep the order they arrived in.
    std::vector<ResponseEvent> sorted = events;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ResponseEvent& a, const ResponseEvent& b) { return a.stamp < b.stamp; });

    if (_eventsController) _eventsController->OnEventGetHandler(sorted);

    // Collected over the whole batch, so that several level-ups start one chain of windows after
    // the last event is handled.
    bool levelUpAdded = false;
    for (const auto& e : sorted) {
        OnEventGet.Raise(e);
        // Complete events have already reached the events controller and the listeners above; they
        // are only kept from changing any state through HandleEvent.
        if (e.status == static_cast<std::int32_t>(EEventStatus::Complete)) continue;
        // One event the controllers refuse (a malformed record) must not cost the rest of the
        // batch, whose events the server now counts as delivered.
        try {
            HandleEvent(e, levelUpAdded);
        } catch (const std::exception& error) {
            vornhald::debugging::Debug::LogException(error);
        }
    }
    // While the block is set the new level-ups simply stay in the queue until ShowLevelUp is
    // called again.
    if (levelUpAdded && !_needBlockShowLevelUp) ShowLevelUp();
}

// Passes one event to the controller it concerns; a controller that isn't there is skipped.
// levelUpAdded is only ever set to true here, never cleared, because the caller shares it across
// the batch.
void GameController::HandleEvent(const ResponseEvent& e, bool& levelUpAdded) {
    auto* characters = _charactersController.get();
    switch (static_cast<EEventType>(e.type)) {
        case EEventType::RecoveryDone:
            if (characters) characters->RecoveryDone(e);
            break;
        case EEventType::ModificationDone:
            if (characters) characters->EndModification(&e);
            if (e.cards && e.cards->size() >= 2) {
                const auto& modifiers = (*e.cards)[1].currentGeneration.modifiers;
                if (modifiers && modifiers->size() == 5) OpenRateUsWindow("cardModification");
            }
            break;
        case EEventType::BattleDone: {
            if (_tutorialController && _tutorialController->IsPlaying()) {
                const auto last = _tutorialController->LastFinishedStepId();
                // The tutorial's own battle ends by its own steps.
                if (!last || *last < 6) break;
            }
            if (characters) characters->EndBattle(e);
            // The battle has ended for the characters by now; only the win count needs both cards.
            if (!e.cards || e.cards->size() != 2) break;
            const auto& first = (*e.cards)[0];
            // The card whose id is e.winner decides, and the win counts only if that card belongs
            // to the event's user. With cards A and B and winner B, the second card's userId is
            // compared.
            const auto& winner = first.id == e.winner ? first : (*e.cards)[1];
            if (winner.userId == e.userId) {
                if (_playerController) _playerController->AddWin();
                OpenRateUsWindow("winBattle");
            }
            break;
        }
        case EEventType::CardAdd: {
            const auto* card = FirstCard(e);
            if (!card || card->id.empty() || !characters) break;
            const std::string id = card->id;
            // The removal must come before the add, since its result tells AddCharacter whether
            // the card was on the burning list.
            const bool wasBurn = characters->RemoveBurnCharacter(id);
            characters->AddCharacter(*card, wasBurn);
            // The rarity is read from the stored character, not from the response, so the card has
            // to be added first.
            const auto* added = characters->GetCharacter(id);
            if (added && added->GetRarity() == ECharacterRarityType::Legendary)
                OpenRateUsWindow("getLegendaryCard");
            break;
        }
        case EEventType::CardBurned:
            if (const auto* card = FirstCard(e); card && characters)
                characters->CharacterBurned(card->id);
            break;
        case EEventType::CardDeleted:
            if (const auto* card = FirstCard(e); card && characters)
                characters->RemoveCharacter(card->id);
            break;
        case EEventType::CardManualSwitch:
            if (characters) characters->ManualSwitchGeneration(&e);
            break;
        case EEventType::BetReward:
            if (_betRewardController)
                _betRewardController->GetCurrentReward(e.drop.value_or(std::vector<ResponseDrop>{}),
                                                       e.progress);
            break;
        case EEventType::UserLevelUp: {
            // The same event delivered twice while the first copy still waits is queued once. The
            // ids are compared only with events still in the queue.
            const bool queued =
                std::any_of(_userLevelUpEvents.begin(), _userLevelUpEvents.end(),
                            [&](const ResponseEvent& other) { return other.id == e.id; });
            if (!queued) {
                _userLevelUpEvents.push_back(e);
                levelUpAdded = true;
            }
            break;
        }
        case EEventType::CharLevelUp:
            if (const auto* card = FirstCard(e); card && characters) characters->LevelUp(*card);
            break;
        case EEventType::WeekQuestProgress: {
            const auto questId = ParseInt(e.targetId);
            if (!questId) {
                // A quest id that is no number names no quest: nothing to move.
                VH_LOG_WARNING("WeekQuestProgress event " + e.id + " with targetId '" + e.targetId +
                               "'");
                break;
            }
            if (_dailyQuestsController)
                _dailyQuestsController->SetQuestProgress(*questId, e.progress);
            break;
        }
        default: break;
    }
}

void GameController::OnQuestsChanges(const std::vector<ResponseWekQuestChanges>& quests) {
    if (!_dailyQuestsController) return;
    for (const auto& quest : quests)
        _dailyQuestsController->SetQuestProgress(quest.questId, quest.progress);
}

void GameController::OnBetRewardGet(const ResponseUser::BetReward& betReward) {
    if (_betRewardController) _betRewardController->UpdateData(betReward);
}

void GameController::OpenRateUsWindow(const std::string& triggerType) {
    if (_rateUsController) _rateUsController->OpenRateUsWindow(triggerType);
}

// ---- Level-up queue ----

void GameController::ResetShowDataLevelUpTutor() {
    // Takes out the first queued level 2 event, at most one per call, so the queue won't show that
    // level again. Nothing happens when none is queued.
    const auto it = std::find_if(_userLevelUpEvents.begin(), _userLevelUpEvents.end(),
                                 [](const ResponseEvent& e) { return e.level == 2; });
    if (it != _userLevelUpEvents.end()) _userLevelUpEvents.erase(it);
}

void GameController::ShowLevelUp() {
    if (_userLevelUpEvents.empty()) return;
    // Sorted at each call because events may have been added since the last window. Levels 4 and 3
    // in the queue show as 3, and then 4 when that window closes.
    std::stable_sort(
        _userLevelUpEvents.begin(), _userLevelUpEvents.end(),
        [](const ResponseEvent& a, const ResponseEvent& b) { return a.level < b.level; });
    if (!HasCurrentWindow()) {
        ShowNextLevelUp();
        return;
    }
    if (!_windowsManager) return;
    // Dropping the earlier subscription keeps repeated calls from stacking up, which would start
    // several level-ups at one closing.
    _levelUpOnAllWindowsHided.Dispose();
    _levelUpOnAllWindowsHided =
        _windowsManager->OnAllWindowsHided().Subscribe([this] { ShowNextLevelUp(); });
}

void GameController::ShowNextLevelUp() {
    // The subscription serves once; left in place, it would fire again at every later closing of
    // the windows.
    _levelUpOnAllWindowsHided.Dispose();
    // A level-up that waited for the windows to close while nothing held it stays queued once
    // the tutorial holds the pop-ups back (the first-run chain shows its level-2 itself).
    if (_needBlockShowLevelUp) return;
    if (_userLevelUpEvents.empty() || !_windowsManager) return;
    // Copied because the erase destroys the queue's element. It leaves the queue before its window
    // opens, so the callback's ShowLevelUp finds only the remaining ones.
    const ResponseEvent next = _userLevelUpEvents.front();
    _userLevelUpEvents.erase(_userLevelUpEvents.begin());
    // The callback may run after this controller is gone; the weak token is checked before this is
    // touched.
    _windowsManager->ShowUserLevelUp(next, [this, alive = std::weak_ptr<int>(_alive)] {
        if (!alive.expired()) ShowLevelUp();
    });
    OpenRateUsWindow("levelUp");
}

// ---- Burn warnings ----

std::size_t GameController::ScheduledBurnPopups(const std::string& characterId) const {
    const auto it = _burnPopups.find(characterId);
    if (it == _burnPopups.end()) return 0;
    // Calls that are no longer active stay in the list until CancelBurnPopups removes it, so only
    // the active ones are counted.
    return static_cast<std::size_t>(std::count_if(
        it->second.begin(), it->second.end(), [](const auto& call) { return call->IsActive(); }));
}

void GameController::OnAddBurnCharacter(const Character& character) {
    if (auto* requests = Requests()) requests->ForceSyncAtTime(character.StateCompleteStamp);
    AddBurnInfo(character);
}

void GameController::AddBurnInfo(const Character& character) {
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    if (!client) return;
    // A card registered again is scheduled afresh, never twice.
    CancelBurnPopups(character.Id);
    const std::int32_t remaining = character.GetBurnRemainingTime();
    std::vector<std::shared_ptr<tween::Sequence>> calls;
    for (const auto& entry : client->burnPopupTime) {
        const auto before = ParseInt(entry);
        if (!before) {
            VH_LOG_WARNING("burnPopupTime entry '" + entry + "' is no number of seconds");
            continue;
        }
        // With 3600 seconds remaining, an entry of 600 gives a delay of 3000; with 500 remaining
        // it gives -100 and is skipped, as that moment has passed. The 64-bit subtraction can't
        // overflow.
        const std::int64_t delay = static_cast<std::int64_t>(remaining) - *before;
        if (delay <= 0) continue;
        // The id and the time text are captured by value, since the character reference need not
        // outlive this call.
        calls.push_back(tween::Tweens::DelayedCall(
            static_cast<float>(delay),
            [this, alive = std::weak_ptr<int>(_alive), id = character.Id, time = entry] {
                if (!alive.expired()) ShowBurnInfo(id, time);
            },
            true));
    }
    if (!calls.empty()) _burnPopups[character.Id] = std::move(calls);
}

void GameController::ShowBurnInfo(const std::string& characterId, const std::string& time) {
    // The card is looked up when the warning falls due: one that is no longer burning gets none.
    const Character* card =
        _charactersController ? _charactersController->GetBurnCharacter(characterId) : nullptr;
    if (!card) return;
    if (CanShowBurnInfo()) {
        // CanShowBurnInfo is false without a windows manager, so the pointer needs no check of its
        // own here.
        _windowsManager->ShowCharacterBurnInfo(*card, time);
        return;
    }
    // The two lists run in parallel: an id and its time share a position, so each change to one
    // must be made to the other.
    _burnPopupsDelay.push_back(characterId);
    _burnPopupsTimeDelay.push_back(time);
}

bool GameController::CanShowBurnInfo() const {
    if (!_windowsManager) return false;
    const auto screen = CurrentScreenType();
    return screen != ScreenType::Shop && screen != ScreenType::Bet && !HasCurrentWindow();
}

void GameController::TryShowBurnInfoWindows() {
    // Shows at most one warning per call; the loop only goes on past dropped ones. With A no
    // longer burning and B and C waiting, A is dropped, B is shown and C waits for the next call.
    while (!_burnPopupsDelay.empty() && CanShowBurnInfo()) {
        const std::string id = _burnPopupsDelay.front();
        const std::string time = _burnPopupsTimeDelay.front();
        _burnPopupsDelay.erase(_burnPopupsDelay.begin());
        _burnPopupsTimeDelay.erase(_burnPopupsTimeDelay.begin());
        const Character* card =
            _charactersController ? _charactersController->GetBurnCharacter(id) : nullptr;
        // A warning for a card that left the burning list is dropped; the next one may show.
        if (!card) continue;
        _windowsManager->ShowCharacterBurnInfo(*card, time);
        return;
    }
}

void GameController::CancelBurnPopups(const std::string& characterId) {
    const auto it = _burnPopups.find(characterId);
    if (it == _burnPopups.end()) return;
    // Forgetting the calls isn't enough: they are killed first so that none of them fires later.
    for (auto& call : it->second) call->Kill();
    _burnPopups.erase(it);
}

void GameController::OnRemoveBurnCharacter(const std::string& id) {
    CancelBurnPopups(id);
    // Every waiting warning of the card goes with it, with its time at the same position.
    for (std::size_t i = 0; i < _burnPopupsDelay.size();) {
        // After an erase the next entry moves into position i, so i advances only when nothing was
        // removed; otherwise two neighbouring warnings of one card would leave the second behind.
        if (_burnPopupsDelay[i] == id) {
            _burnPopupsDelay.erase(_burnPopupsDelay.begin() + static_cast<std::ptrdiff_t>(i));
            _burnPopupsTimeDelay.erase(_burnPopupsTimeDelay.begin() +
                                       static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

// ---- Screens and windows ----

bool GameController::HasCurrentWindow() const {
    // Without a windows manager this reports no window, so callers still check the pointer before
    // opening one.
    return _windowsManager && _windowsManager->HasCurrentWindow();
}

GameController::ScreenType GameController::CurrentScreenType() const {
    return _screensManager ? _screensManager->CurrentScreenType() : ScreenType::None;
}

void GameController::OnSwitchScreens(ScreenType type) {
    if (type == ScreenType::Shop || type == ScreenType::Bet) return;
    // Burn warnings go before news. If one opens a window, TryShowNewsWindow sees it and leaves
    // the news for a later call.
    TryShowBurnInfoWindows();
    if (type == ScreenType::Collections) TryShowNewsWindow();
}

void GameController::OnAllWindowsHided() {
    // Each closing lets the next waiting warning through, which is how the queue empties one
    // window at a time.
    TryShowBurnInfoWindows();
    if (CurrentScreenType() == ScreenType::Collections) TryShowNewsWindow();
}

void GameController::TryShowNewsWindow() {
    // During the Common tutorial the news waits until the step for the quests button is done;
    // other tutorial types don't hold it back.
    if (_tutorialController &&
        _tutorialController->CurrentTutorType() == ITutorialController::TutorType::Common) {
        const auto step = _tutorialController->GetStepByTypeTriggerId(
            ITutorialController::TutorialStepCLickQuestsBottomPanelBtn);
        if (!_tutorialController->StepIsDone(step)) return;
    }
    if (!_newsController || !_windowsManager || !_newsController->IsShowAfterEnterGame()) return;
    const auto& news = _newsController->NewsShowAfterEnterGame();
    if (news.empty() || HasCurrentWindow()) return;
    // Copied out of the list, so the window call below doesn't depend on what the update does to
    // that list.
    const auto first = news.front();
    if (!first) return;
    _newsController->UpdateNewsShowAfterEnterGame(first->id);
    _windowsManager->ShowNewsWindow(first, true, nullptr);
}

}  // namespace kestrune
