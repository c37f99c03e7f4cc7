/*
 * Runs the daily quests page: Load picks a day, and a click on a weekly day or the favorite day
 * rebuilds one shared row list, _quests. LoadQuests fills it with weekly quests,
 * OnFavoriteDayClick with fixed ones, and claims from both go through Game(). The row with the
 * hint hand is kept in _currentShowHandQuestItem, and its hand is hidden while windows show or the
 * list scrolls. Show-me-how quests start tutorial scenarios instead of just opening a screen. Init
 * must come before Load.
 */
#include "ui/shop/DailyQuestScreen.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/DailyQuestEvent.h"
#include "content/drops/Price.h"
#include "content/library/CharRarityLibItem.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibItem.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/FixedQuestLibItem.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/ITargetingService.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/QuestLibItem.h"
#include "content/library/QuestLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/EnergyController.h"
#include "player/FixedQuestsController.h"
#include "player/ModifiersController.h"
#include "server/game/TimeUtil.h"
#include "server/responses/ECharState.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/shop/ChestsProgressPanel.h"
#include "ui/shop/DayItem.h"
#include "ui/shop/FixedQuestItem.h"
#include "ui/shop/IQuestsTutorial.h"
#include "ui/shop/IQuestsWindows.h"
#include "ui/shop/QuestGameController.h"
#include "ui/shop/QuestItem.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

using Tab = ICollectionsScreen::ECollectionTab;
using NotEnough = IQuestsWindows::ShowMeHowNotEnoughType;

constexpr std::int32_t kNoQuestType = -1;

const LocaleLibData* Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

// The library condition a guided scenario can run with.
bool ConditionFits(EFixedQuestType type, std::int32_t condition) {
    // The result only decides whether IsSMHQuest logs an error; the row is loaded either way. A
    // bet's condition is also the energy CheckRunSMHMakeBet asks for. The two card quests accept 0
    // or 1, and 2 is logged.
    switch (type) {
        case EFixedQuestType::SMHMakeBet:
        case EFixedQuestType::SMHDungeon: return condition != 0;
        case EFixedQuestType::SMHSendCardToBattle:
        case EFixedQuestType::SMHModifyCard: return condition < 2;
        default: return false;
    }
}

bool IsFreeOrResting(const CharactersData::Character& card) {
    return card.State == ECharState::Collection || card.State == ECharState::Recovery;
}

}  // namespace

void DailyQuestScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<DailyQuestScreen>("DailyQuestScreen");
}

DailyQuestScreen::~DailyQuestScreen() = default;

// tutorialController is a plain pointer the screen does not own, so it must outlive its use here.
// A null quest controller leaves its list empty; a null energy, characters or modifiers controller
// makes the matching show-me-how check answer that something is lacking. A null targeting service
// lets each fixed quest through.
void DailyQuestScreen::Init(std::shared_ptr<DailyQuestsController> dailyQuestsController,
                            std::shared_ptr<FixedQuestsController> fixedQuestsController,
                            std::shared_ptr<AnalyticsService> analyticsService,
                            std::shared_ptr<PlayerController> playerController,
                            std::shared_ptr<SettingsController> settingsController,
                            IQuestsTutorial* tutorialController,
                            std::shared_ptr<CharactersController> charactersController,
                            std::shared_ptr<ModifiersController> modifiersController,
                            std::shared_ptr<EnergyController> energyController,
                            std::shared_ptr<ITargetingService> targetingService) {
    _dailyQuestsController = std::move(dailyQuestsController);
    _fixedQuestsController = std::move(fixedQuestsController);
    _analyticsService = std::move(analyticsService);
    _playerController = std::move(playerController);
    _settingsController = std::move(settingsController);
    _tutorialController = tutorialController;
    _charactersController = std::move(charactersController);
    _modifiersController = std::move(modifiersController);
    _energyController = std::move(energyController);
    _targetingService = std::move(targetingService);
}

// Neither pointer is owned. Call this before Load, which hands Game() to the chests panel: a
// controller set later would serve the claims here while the panel was given the earlier one.
void DailyQuestScreen::SetQuestServices(IQuestGameController* gameController,
                                        IQuestsWindows* windows) {
    _questGame = gameController;
    _questsWindows = windows;
}

// The injected controller wins; without one, a QuestGameController is built on first use and kept,
// so repeated calls return the same object. The screen owns that default, and callers must not
// hold it longer than the screen.
IQuestGameController* DailyQuestScreen::Game() {
    if (_questGame != nullptr) return _questGame;
    if (!_defaultQuestGame) _defaultQuestGame = std::make_unique<QuestGameController>(GameController);
    return _defaultQuestGame.get();
}

bool DailyQuestScreen::SMHRunning() const {
    return _tutorialController != nullptr &&
           _tutorialController->SMHCurrentQuestType() != kNoQuestType;
}

// The order matters: CheckDateTime runs before the days are read, and the day items are loaded
// before a day is opened, since opening sets their looks and builds the rows.
// IsReadyForInteraction stays false until ShowAnimationComplete.
void DailyQuestScreen::Load() {
    Screen::Load();
    IsReadyForInteraction = false;
    if (_dailyQuestsController) _dailyQuestsController->CheckDateTime();
    const LocaleLibData* locale = Locale();
    if (_title && locale != nullptr) _title->SetText(locale->screen.dailyQuest.title);
    if (_chestsProgressPanel)
        _chestsProgressPanel->Load(UiFactory, WindowsManager.get(), Game(),
                                   _dailyQuestsController.get());
    if (_favoriteDay)
        _favoriteDay->Load([this](std::int32_t day) { OnFavoriteDayClick(day); },
                           _fixedQuestsController.get());
    if (_dailyQuestsController) {
        std::vector<DailyQuestData::Day>& days = _dailyQuestsController->GetDays();
        for (std::size_t i = 0; i < days.size() && i < _days.size(); ++i) {
            if (_days[i])
                _days[i]->Load(days[i], [this](std::int32_t day) { OnDayClick(day); },
                               _dailyQuestsController.get());
        }
    }
    const bool firstRunQuestsStep =
        _tutorialController != nullptr && _tutorialController->IsPlaying() &&
        _tutorialController->PlayingStep() ==
            _tutorialController->GetStepByTypeTriggerId(TriggerClickQuestsBottomPanelBtn);
    // GetLastAvailableDay counts from 0 and OnDayClick from 1, hence the + 1: with last day 2, day
    // 3 is opened, and the guard there lets it through.
    if (firstRunQuestsStep)
        OnFavoriteDayClick(0);
    else if (_dailyQuestsController)
        OnDayClick(_dailyQuestsController->GetLastAvailableDay() + 1);
    if (_timer && locale != nullptr && _dailyQuestsController) {
        // Held at 0 once the end time has passed: an end of 1000 against a server time of 1600
        // gives max(-600, 0) = 0. The text is set once per Load and does not tick.
        const std::int32_t left = std::max(
            _dailyQuestsController->GetEndTime() - TimeUtil::GetCachedServerTime(), 0);
        _timer->SetText(locale->screen.dailyQuest.timer + " " +
                        TimeUtil::GetShortTimeInHoursAndMin(left, false, 2));
    }
    // The list is never on a touch screen here.
    if (_questsScrollRect) _questsScrollRect->SetScrollSensitivity(100.0f);
    if (_analyticsService)
        _analyticsService->LogEvent(DailyQuestEvent("window_open", _playerController.get(),
                                                    _settingsController.get()));
}

void DailyQuestScreen::AttachListeners() {
    if (WindowsManager) {
        _windowShown =
            WindowsManager->OnWindowShow.Subscribe([this](Window* w) { HideHandInQuestItem(w); });
        _allWindowsHidden =
            WindowsManager->OnAllWindowsHided.Subscribe([this] { ShowHandInQuestItem(); });
    }
    if (_questsScrollRect && !_scrollListener)
        _scrollListener = _questsScrollRect->onValueChanged().AddListener(
            [this](engine::Vector2 value) { OnScrollValueChanged(value); });
    if (_infoMiniTutorBtn && !_infoListener)
        _infoListener = _infoMiniTutorBtn->AddListener([this] { OnInfoMiniTutorBtnClick(); });
}

// The stored handles double as attached flags: AttachListeners adds a scroll or info listener only
// while its handle is empty. They are reset here even when the widget is gone, so the next attach
// works.
void DailyQuestScreen::DetachListeners() {
    _windowShown.Dispose();
    _allWindowsHidden.Dispose();
    if (_questsScrollRect && _scrollListener)
        _questsScrollRect->onValueChanged().RemoveListener(*_scrollListener);
    _scrollListener.reset();
    if (_infoMiniTutorBtn && _infoListener) _infoMiniTutorBtn->RemoveListener(*_infoListener);
    _infoListener.reset();
}

void DailyQuestScreen::AnimateHide(SlideDirection direction) {
    IsReadyForInteraction = false;
    Screen::AnimateHide(direction);
}

// The flag is set before the event is raised, so a handler that reads it already finds true. The
// finished triggers go out last, once the page is fully shown.
void DailyQuestScreen::ShowAnimationComplete() {
    IsReadyForInteraction = true;
    _readyForInteraction.Raise();
    Screen::ShowAnimationComplete();
    if (_tutorialController != nullptr) {
        _tutorialController->ActivateTrigger(TriggerSMHModifyCardFinished);
        _tutorialController->ActivateTrigger(TriggerSMHSendCardToBattleFinished);
        _tutorialController->ActivateTrigger(TriggerSMHMakeBetFinished);
    }
}

// _questItemSMH is dropped first because it refers to a row that ClearQuests is about to destroy.
// The day items and the chests panel are cleared but not destroyed, so Load can fill them again.
void DailyQuestScreen::Clear() {
    Screen::Clear();
    _questItemSMH = nullptr;
    ClearQuests();
    if (_favoriteDay) _favoriteDay->Clear();
    for (engine::Ref<DayItem>& day : _days) {
        if (day) day->Clear();
    }
    if (_chestsProgressPanel) _chestsProgressPanel->Clear();
}

void DailyQuestScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (direction == Swipe::Right && ScreensManager != nullptr)
        ScreensManager->SwitchToEvents(SlideDirection::Right, IEventsScreen::EEventsTab::Bets);
}

bool DailyQuestScreen::CanGoBack() {
    if (ScreensManager != nullptr)
        ScreensManager->SwitchToCollections(SlideDirection::Right, Tab::Characters);
    return true;
}

void DailyQuestScreen::OnDayClickSMH() { OnFavoriteDayClick(0); }

void DailyQuestScreen::OnDayClick(std::int32_t day) {
    // day counts from 1 and the last available day from 0. With last day 2, day 3 passes (2 < 2 is
    // false) and day 4 is refused (2 < 3), leaving the current list and selection as they were.
    if (!_dailyQuestsController || _dailyQuestsController->GetLastAvailableDay() < day - 1) return;
    SelectDay(day);
    ClearQuests();
    LoadQuests(day);
}

// Puts the day items back to their unselected look: with last available day 2, indexes 0 to 2
// become normal and 3 onward disabled. Without a controller, only the first day is normal.
void DailyQuestScreen::UnselectDays() {
    const std::int32_t last =
        _dailyQuestsController ? _dailyQuestsController->GetLastAvailableDay() : 0;
    for (std::size_t i = 0; i < _days.size(); ++i) {
        if (!_days[i]) continue;
        if (static_cast<std::int32_t>(i) > last)
            _days[i]->SetDisabledState();
        else
            _days[i]->SetNormalState();
    }
    if (_favoriteDay) _favoriteDay->SetNormalState();
}

void DailyQuestScreen::SelectDay(std::int32_t day) {
    UnselectDays();
    if (day >= 1 && day <= static_cast<std::int32_t>(_days.size()) && _days[day - 1])
        _days[day - 1]->SetSelectedState();
}

// The hand is taken away while its row still exists, and the reference is nulled before the rows
// are destroyed. OnDayClick and OnFavoriteDayClick call this before adding rows, so two days'
// quests do not mix.
void DailyQuestScreen::ClearQuests() {
    if (_currentShowHandQuestItem) _currentShowHandQuestItem->HideHand();
    _currentShowHandQuestItem = nullptr;
    for (engine::Ref<BaseQuestItem>& row : _quests) {
        if (!row) continue;
        row->Dispose();
        // Out of the list at once: a list built in the same frame never counts it.
        row->transform()->SetParent(nullptr);
        engine::Object::Destroy(row->gameObject());
    }
    _quests.clear();
}

// Rows are appended, so the list must already be empty, as OnDayClick leaves it. Nothing is built
// when the controller, prefab or content is missing, or when day lies outside 1 to the number of
// days.
void DailyQuestScreen::LoadQuests(std::int32_t day) {
    if (!_dailyQuestsController || !_questItem || !_questsContent) return;
    std::vector<DailyQuestData::Day>& days = _dailyQuestsController->GetDays();
    if (day < 1 || day > static_cast<std::int32_t>(days.size())) return;
    // A copy: a claim may change the model while the rows are made.
    const std::vector<DailyQuestData::Day::Quest> quests = days[day - 1].Quests;
    QuestLibrary* library = QuestLibrary::Instance();
    for (const DailyQuestData::Day::Quest& quest : quests) {
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_questItem, _questsContent.get());
        QuestItem* row = object->GetComponent<QuestItem>();
        if (row == nullptr) continue;
        row->Init(UiFactory);
        const QuestLibItem* lib = library != nullptr ? library->GetItem(quest.LibId) : nullptr;
        Action todo = lib != nullptr ? GetTodoAction(static_cast<EQuestType>(lib->type)) : nullptr;
        row->Load(
            quest, std::move(todo), [this](std::int32_t id) { OnQuestClaimAction(id); },
            [](std::int32_t) {});
        _quests.emplace_back(row);
    }
    for (engine::Ref<BaseQuestItem>& row : _quests) {
        if (row) row->UpdateQuestPosition();
    }
    TryShowHandInQuestItem(true);
}

// Shows the fixed quests in the same list the weekly days use. The day argument is ignored, which
// is why callers can pass 0.
void DailyQuestScreen::OnFavoriteDayClick(std::int32_t) {
    UnselectDays();
    if (_favoriteDay) _favoriteDay->SetSelectedState();
    ClearQuests();
    // The old row was just destroyed by ClearQuests; the loop sets this again if a show-me-how
    // quest is in DropReady.
    _questItemSMH = nullptr;
    FixedQuestLibrary* library = FixedQuestLibrary::Instance();
    if (library == nullptr || !_fixedQuestsController || !_fixedQuestItem || !_questsContent)
        return;
    for (const FixedQuestLibItem& item : library->EnumerateItems()) {
        const bool passed = !_targetingService || _targetingService->IsPassed(item.targeting);
        // A copy: the stored entry may move when a later quest's entry is appended.
        const FixedQuestData::Quest data = _fixedQuestsController->GetQuest(item.id);
        // Targeting hides only quests below Complete: one that fails it but has reached Complete
        // or a higher state keeps its row. This relies on the numeric order of EQuestState.
        if (!passed && data.State < static_cast<std::int32_t>(EQuestState::Complete)) continue;
        std::shared_ptr<engine::GameObject> object =
            engine::Instantiate(*_fixedQuestItem, _questsContent.get());
        FixedQuestItem* row = object->GetComponent<FixedQuestItem>();
        if (row == nullptr) continue;
        row->Init(UiFactory);
        // IsSMHQuest does more than test: when it returns true it has already loaded the row with
        // its own actions, so only the else branch calls Load. If several such quests are in
        // DropReady, the last in library order is kept.
        if (IsSMHQuest(*row, item, data)) {
            if (data.State == static_cast<std::int32_t>(EQuestState::DropReady))
                _questItemSMH = row;
        } else {
            row->Load(data, nullptr, [this](std::int32_t id) { OnFixedQuestClaimAction(id); });
        }
        _quests.emplace_back(row);
    }
    for (engine::Ref<BaseQuestItem>& row : _quests) {
        if (row) row->UpdateQuestPosition();
    }
    TryShowHandInQuestItem(true);
    if (_questItemSMH && _tutorialController != nullptr)
        _tutorialController->SMHDropReady(_questItemSMH.get());
}

// Groups quest types by the screen that opens for them: WinBet leads to the bets, LevelUpCard to
// the characters collection. The switch has no default, so compilers can warn when a new
// EQuestType value is left out.
DailyQuestScreen::Action DailyQuestScreen::GetTodoAction(EQuestType type) {
    switch (type) {
        case EQuestType::SendCardToBattle:
        case EQuestType::WinBattle:
        case EQuestType::ModifyCard:
        case EQuestType::LevelUpUser:
        case EQuestType::LevelUpCard:
        case EQuestType::GetSlot: return [this] { OpenCharactersCollection(); };
        case EQuestType::MakeBet:
        case EQuestType::WinBet:
        case EQuestType::SpendEnergy:
        case EQuestType::GetModifier:
        case EQuestType::GetModifierParts: return [this] { OpenBets(); };
        case EQuestType::DestroyModifier: return [this] { OpenModifiersCollection(); };
        case EQuestType::Share: return [this] { OpenEvents(); };
        case EQuestType::SpendCurrency1:
        case EQuestType::SpendCurrency2:
        case EQuestType::OpenChest:
        case EQuestType::BuyChest:
        case EQuestType::GetFreeShop:
        case EQuestType::GetNewCard: return [this] { OpenShop(); };
    }
    return nullptr;
}

void DailyQuestScreen::OpenCharactersCollection() {
    if (ScreensManager != nullptr) ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Characters);
}

void DailyQuestScreen::OpenBets() {
    if (ScreensManager != nullptr) ScreensManager->SwitchToBet(SlideDirection::None);
}

void DailyQuestScreen::OpenShop() {
    if (ScreensManager != nullptr)
        ScreensManager->SwitchToShop(SlideDirection::None, PaymantPlace::DailyQuest,
                                     ShopAssortmentType::Default);
}

void DailyQuestScreen::OpenEvents() {
    if (ScreensManager != nullptr)
        ScreensManager->SwitchToEvents(SlideDirection::None, IEventsScreen::EEventsTab::Bets);
}

void DailyQuestScreen::OpenModifiersCollection() {
    if (ScreensManager != nullptr) ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Inventory);
}

// No completion callback is passed, so nothing in this screen runs directly on the answer. Weekly
// and fixed quests use different requests, so an id must go through the method of its own kind.
void DailyQuestScreen::OnQuestClaimAction(std::int32_t questId) {
    Game()->GetQuestWeekQuestReward(questId, nullptr);
}

void DailyQuestScreen::OnFixedQuestClaimAction(std::int32_t questId) {
    Game()->GetFixedQuestQuestReward(questId, nullptr);
}

// Moves the hint hand to the first row that allows one and whose quest is in state None or Active.
// With no such row, or with checkRunSMH true during a scenario, the current hand is left as it
// was.
void DailyQuestScreen::TryShowHandInQuestItem(bool checkRunSMH) {
    if (checkRunSMH && SMHRunning()) return;
    BaseQuestItem* candidate = nullptr;
    for (const engine::Ref<BaseQuestItem>& row : _quests) {
        if (!row || !row->IsHandEnable) continue;
        if (row->QuestState == EQuestState::None || row->QuestState == EQuestState::Active) {
            candidate = row.get();
            break;
        }
    }
    if (candidate == nullptr) return;
    if (_currentShowHandQuestItem) _currentShowHandQuestItem->HideHand();
    _currentShowHandQuestItem = nullptr;
    // The row is looked up again by library id, so the hand goes to the first row carrying that
    // id. The search finds at least the candidate, which is itself in _quests.
    for (const engine::Ref<BaseQuestItem>& row : _quests) {
        if (row && row->GetLibId() == candidate->GetLibId()) {
            _currentShowHandQuestItem = row.get();
            break;
        }
    }
    if (_currentShowHandQuestItem) _currentShowHandQuestItem->ShowHand();
}

void DailyQuestScreen::ShowHandInQuestItem() {
    if (SMHRunning()) return;
    if (_currentShowHandQuestItem) _currentShowHandQuestItem->ShowHand();
}

// Hides the hand but keeps the row in _currentShowHandQuestItem, so ShowHandInQuestItem can bring
// it back on the same row once all windows are hidden.
void DailyQuestScreen::HideHandInQuestItem(Window*) {
    if (_currentShowHandQuestItem) _currentShowHandQuestItem->HideHand();
}

void DailyQuestScreen::OnScrollValueChanged(engine::Vector2) {
    if (!_questsScrollRect) return;
    // _isScrolling turns a stream of events into two changes: the first event with vertical speed
    // hides the hand, later ones do nothing, and the first with zero speed shows it again unless
    // the row is over its timeout.
    if (_questsScrollRect->velocity().y != 0.0f) {
        if (_isScrolling) return;
        _isScrolling = true;
        if (_currentShowHandQuestItem) _currentShowHandQuestItem->HideHand();
        return;
    }
    if (!_isScrolling) return;
    _isScrolling = false;
    if (_currentShowHandQuestItem && !_currentShowHandQuestItem->IsOverTimeout())
        _currentShowHandQuestItem->ShowHand();
}

void DailyQuestScreen::OnInfoMiniTutorBtnClick() {
    if (_questsWindows != nullptr) _questsWindows->ShowDailyQuestInfoMiniTutorial();
}

// Show-me-how quests.

bool DailyQuestScreen::IsSMHQuest(FixedQuestItem& questItem, const FixedQuestLibItem& questLib,
                                  const FixedQuestData::Quest& questData) {
    const auto type = static_cast<EFixedQuestType>(questLib.type);
    using Claim = void (DailyQuestScreen::*)(std::int32_t);
    // Picks the claim handler by type, so the four show-me-how types share one Load call below. An
    // ordinary quest returns false before the row is touched, leaving the caller to load it.
    Claim claim = nullptr;
    switch (type) {
        case EFixedQuestType::SMHMakeBet: claim = &DailyQuestScreen::OnQuestClaimActionSMHMakeBet; break;
        case EFixedQuestType::SMHSendCardToBattle:
            claim = &DailyQuestScreen::OnQuestClaimActionSMHSendCardToBattle;
            break;
        case EFixedQuestType::SMHModifyCard:
            claim = &DailyQuestScreen::OnQuestClaimActionSMHModifyCard;
            break;
        case EFixedQuestType::SMHDungeon: claim = &DailyQuestScreen::OnQuestClaimActionSMHDungeon; break;
        default: return false;
    }
    if (!ConditionFits(type, questLib.condition))
        vornhald::debugging::Debug::LogError("[Show Me How] questData.LibId = " + std::to_string(questData.Id) +
                                  " questData.Condition = " + std::to_string(questLib.condition));
    questItem.Load(questData, GetTodoActionForSMH(type),
                   [this, claim](std::int32_t id) { (this->*claim)(id); });
    return true;
}

// The checks inside these actions run when the action is invoked, not when the row is made, so
// energy, cards and coins are judged by their values at that moment.
DailyQuestScreen::Action DailyQuestScreen::GetTodoActionForSMH(EFixedQuestType type) {
    switch (type) {
        case EFixedQuestType::SMHMakeBet: return [this] { CheckRunSMHMakeBet(); };
        case EFixedQuestType::SMHSendCardToBattle: return [this] { CheckRunSMHSendCardToBattle(); };
        case EFixedQuestType::SMHModifyCard: return [this] { CheckRunSMHModifyCard(); };
        case EFixedQuestType::SMHDungeon: return [this] { CheckRunSMHDungeon(); };
        default: return nullptr;
    }
}

void DailyQuestScreen::ShowNotEnough(std::int32_t type) {
    if (_questsWindows != nullptr)
        _questsWindows->ShowShowMeHowNotEnoughSmth(ScreensManager,
                                                   static_cast<NotEnough>(type), nullptr);
}

void DailyQuestScreen::CheckRunSMHMakeBet() {
    FixedQuestLibrary* library = FixedQuestLibrary::Instance();
    const FixedQuestLibItem* item =
        library != nullptr
            ? library->GetItemByType(static_cast<std::int32_t>(EFixedQuestType::SMHMakeBet))
            : nullptr;
    // The condition is the energy needed: with 5, CanChange(-5) asks whether 5 can be taken, and
    // nothing is spent here. A missing library entry asks for 0; a missing controller counts as
    // too little.
    const std::int32_t energy = item != nullptr ? item->condition : 0;
    if (!_energyController || !_energyController->CanChange(-energy)) {
        ShowNotEnough(static_cast<std::int32_t>(NotEnough::NoEnergy));
        return;
    }
    if (ScreensManager != nullptr) ScreensManager->SwitchToBet(SlideDirection::None);
    if (_tutorialController != nullptr)
        _tutorialController->RunSMHMakeBet(static_cast<std::int32_t>(EFixedQuestType::SMHMakeBet));
}

void DailyQuestScreen::CheckRunSMHSendCardToBattle() {
    bool anyFree = false;
    if (_charactersController) {
        // Only Collection counts here. If the cards are all in Recovery, anyFree stays false and
        // the player is told there are no free cards, whereas CheckRunSMHModifyCard accepts both
        // states.
        for (const CharactersData::Character& card : _charactersController->GetCollectionItems())
            anyFree = anyFree || card.State == ECharState::Collection;
    }
    if (!anyFree) {
        ShowNotEnough(static_cast<std::int32_t>(NotEnough::NoFreeCards));
        return;
    }
    // The order is lock, switch, run: the news lock is requested before the collections screen
    // opens, and the scenario starts after the switch.
    if (_tutorialController != nullptr) _tutorialController->LockShowNews();
    if (ScreensManager != nullptr) ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Characters);
    if (_tutorialController != nullptr)
        _tutorialController->RunSMHSendCardToBattle(
            static_cast<std::int32_t>(EFixedQuestType::SMHSendCardToBattle));
}

void DailyQuestScreen::CheckRunSMHDungeon() {
    if (_tutorialController != nullptr) _tutorialController->LockShowNews();
    if (ScreensManager != nullptr) ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Characters);
    if (_tutorialController != nullptr)
        _tutorialController->RunSMHDungeon(static_cast<std::int32_t>(EFixedQuestType::SMHDungeon));
}

void DailyQuestScreen::CheckRunSMHModifyCard() {
    constexpr auto type = static_cast<std::int32_t>(EFixedQuestType::SMHModifyCard);
    // When the tutorial is absent or does not need to show this scenario, the action is just a
    // jump to the characters collection, with no checks and no log entry. Past this block
    // _tutorialController is known to be non-null.
    if (_tutorialController == nullptr ||
        !_tutorialController->CheckNeedShowSMH(type, TriggerSMHModifyCardSelectModifiers)) {
        if (ScreensManager != nullptr) ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Characters);
        return;
    }
    _tutorialController->LogSMHModifyCard(ShowMeHowPlace::start_daily_quest, ShowMeHowStatus::start);
    const CharactersData::Character* first = nullptr;
    if (_charactersController) {
        // Stops at the first card that is free or resting. The price below is worked out for this
        // card alone, not for the cheapest one.
        for (const CharactersData::Character& card : _charactersController->GetCollectionItems()) {
            if (IsFreeOrResting(card)) {
                first = &card;
                break;
            }
        }
    }
    // The checks run in the order card, modifier, coins, and the first to fail sets both the
    // window and the logged status. A player lacking a card and coins is told just about the card.
    // When all pass, the method returns without using either value.
    NotEnough outcome = NotEnough::None;
    ShowMeHowStatus status = ShowMeHowStatus::none;
    if (first == nullptr) {
        outcome = NotEnough::NoFreeCards;
        status = ShowMeHowStatus::no_character;
    } else {
        bool anyModifier = false;
        if (_modifiersController) {
            for (const ModifiersData::Modifier& modifier : _modifiersController->GetModifiers())
                anyModifier = anyModifier || modifier.Count > 0;
        }
        if (!anyModifier) {
            outcome = NotEnough::NoMods;
            status = ShowMeHowStatus::no_modifier;
        } else {
            CharacterLibrary* characters = CharacterLibrary::Instance();
            CharRarityLibrary* rarities = CharRarityLibrary::Instance();
            const CharacterLibItem* lib =
                characters != nullptr ? characters->GetItem(first->LibId) : nullptr;
            const CharRarityLibItem* rarity =
                lib != nullptr && rarities != nullptr ? rarities->GetItemByType(lib->Rarity())
                                                      : nullptr;
            // The price depends on a chain of lookups: the card, its library item, then its
            // rarity. A break anywhere gives a default Price, which still goes through CheckPrice.
            const Price price = rarity != nullptr ? Price(rarity->GetAllPriceDataInCurrency2(1))
                                                  : Price();
            std::string currencyId;
            if (Game()->CheckPrice(price, currencyId)) {
                _tutorialController->LockShowNews();
                if (ScreensManager != nullptr)
                    ScreensManager->SwitchToCollections(SlideDirection::None, Tab::Characters);
                _tutorialController->RunSMHModifyCard(type);
                return;
            }
            outcome = NotEnough::NoCoins;
            status = ShowMeHowStatus::no_soft;
        }
    }
    _tutorialController->LogSMHModifyCard(ShowMeHowPlace::start_daily_quest, status);
    ShowNotEnough(static_cast<std::int32_t>(outcome));
}

// Passes false because it acts during a scenario, when TryShowHandInQuestItem(true) would return
// at once.
void DailyQuestScreen::TryShowHandInQuestItemAfterSMH() {
    if (SMHRunning()) TryShowHandInQuestItem(false);
}

// The hand comes first because TryShowHandInQuestItemAfterSMH acts only while SMHRunning is true,
// and clearing the scenario data could end that. The claim goes out last, by the same route as an
// ordinary fixed quest's.
void DailyQuestScreen::ClaimSMH(std::int32_t questId, EFixedQuestType type) {
    TryShowHandInQuestItemAfterSMH();
    if (_tutorialController != nullptr) {
        _tutorialController->ClearSMHData(static_cast<std::int32_t>(type));
        if (type == EFixedQuestType::SMHModifyCard)
            _tutorialController->LogSMHModifyCard(ShowMeHowPlace::complete_daily_quest,
                                                  ShowMeHowStatus::none);
    }
    OnFixedQuestClaimAction(questId);
}

void DailyQuestScreen::OnQuestClaimActionSMHMakeBet(std::int32_t questId) {
    ClaimSMH(questId, EFixedQuestType::SMHMakeBet);
}

void DailyQuestScreen::OnQuestClaimActionSMHSendCardToBattle(std::int32_t questId) {
    ClaimSMH(questId, EFixedQuestType::SMHSendCardToBattle);
}

void DailyQuestScreen::OnQuestClaimActionSMHModifyCard(std::int32_t questId) {
    ClaimSMH(questId, EFixedQuestType::SMHModifyCard);
}

void DailyQuestScreen::OnQuestClaimActionSMHDungeon(std::int32_t questId) {
    ClaimSMH(questId, EFixedQuestType::SMHDungeon);
}

// Null while no row is chosen for the hand; a row whose hand is hidden for a window or scrolling
// is still returned.
BaseQuestItem* DailyQuestScreen::CurrentShowHandQuestItem() const {
    return _currentShowHandQuestItem.get();
}

FixedQuestItem* DailyQuestScreen::QuestItemSMH() const { return _questItemSMH.get(); }

// The names must match the template's fields. The order of _days matters too: item 0 gets the
// model's first day, and SelectDay treats it as day 1.
void DailyQuestScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_favoriteDay", _favoriteDay);
    binder.References("_days", _days);
    binder.Reference("_questsContent", _questsContent);
    binder.Reference("_questsScrollRect", _questsScrollRect);
    binder.Asset("_questItem", _questItem);
    binder.Asset("_fixedQuestItem", _fixedQuestItem);
    binder.Reference("_timer", _timer);
    binder.Reference("_infoMiniTutorBtn", _infoMiniTutorBtn);
    binder.Reference("_chestsProgressPanel", _chestsProgressPanel);
}

}  // namespace kestrune::ui
