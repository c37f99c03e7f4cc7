/*
 * Keeps the bottom navigation bar in step with the current page. Load stores the click actions,
 * sets up the five buttons and subscribes to page switches; each switch then goes through
 * OnSwitchScreens, which either hides the bar or shows it and moves the selection. Select
 * remembers the chosen button in _selectedBtn, so the next switch knows which one to turn back.
 * Look, locking and animation are left to the buttons themselves. Init has to run before Load,
 * because Load subscribes through the manager that Init stores.
 */
#include "ui/hud/BottomPanel.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/BottomPanelBtn.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void BottomPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<BottomPanel>("BottomPanel");
}

void BottomPanel::Init(ScreensManager* screensManager) { _screensManager = screensManager; }

void BottomPanel::Load(Action onShopClick, Action onCollectionClick, Action onBattleClick,
                       Action onEventsClick, Action onAchievementClick) {
    _onShopClick = std::move(onShopClick);
    _onCollectionClick = std::move(onCollectionClick);
    _onBattleClick = std::move(onBattleClick);
    _onEventsClick = std::move(onEventsClick);
    _onAchievementClick = std::move(onAchievementClick);

    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Without a library or a locale the titles become empty strings, and the buttons are still
    // wired.
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    const auto title = [locale](std::string LocaleLibData::BottomPanel::*text) {
        return locale != nullptr ? locale->bottomPanel.*text : std::string();
    };
    const auto init = [](BottomPanelBtn& button, const std::string& text, const Action& action) {
        button.Init(text);
        // The capture refers to the panel's own stored action, not to a copy, so the panel must
        // stay alive and in place while its buttons can be clicked.
        button.AddListener([&action] {
            if (action) action();
        });
    };
    init(*_shopBtn, title(&LocaleLibData::BottomPanel::shop), _onShopClick);
    init(*_collectionBtn, title(&LocaleLibData::BottomPanel::collection), _onCollectionClick);
    init(*_battleBtn, title(&LocaleLibData::BottomPanel::battle), _onBattleClick);
    init(*_eventsBtn, title(&LocaleLibData::BottomPanel::events), _onEventsClick);
    init(*_achievementBtn, title(&LocaleLibData::BottomPanel::achievements), _onAchievementClick);

    if (_screensManager != nullptr) {
        _switchSubscription =
            _screensManager->OnSwitch.Subscribe([this](ScreenType type) { OnSwitchScreens(type); });
    }
    ResetAll();
}

void BottomPanel::Show() {
    gameObject()->SetActive(true);
    // Set before the event is raised, so a handler that asks IsReadyForInteraction already gets
    // true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
}

void BottomPanel::Hide() {
    _isReadyForInteraction = false;
    gameObject()->SetActive(false);
}

void BottomPanel::Select(ScreenType screenType) {
    if (BottomPanelBtn* previous = _selectedBtn.get()) {
        // SetAvailable also unlocks the button, so the tutorial lock has to come after it.
        previous->SetAvailable(true);
        // During the bet tutorial the previous page's button looks available but stays shut.
        if (screenType == ScreenType::BetTutorial) previous->Lock();
    }
    BottomPanelBtn* button = GetButtonByType(screenType);
    // On a page without a button, the previous one has already gone back to its available look and
    // nothing new is selected.
    if (button == nullptr) return;
    button->SetSelected(true);
    _selectedBtn = button;
}

BottomPanelBtn* BottomPanel::GetButtonByType(ScreenType screenType) const {
    switch (screenType) {
        case ScreenType::Shop: return _shopBtn.get();
        // Pages that share a button keep it selected: going from Collections to CharacterInfo
        // selects the collection button again.
        case ScreenType::Collections:
        case ScreenType::CharacterInfo:
        case ScreenType::CharacterLog: return _collectionBtn.get();
        case ScreenType::Bet:
        case ScreenType::BetTutorial: return _battleBtn.get();
        case ScreenType::Events: return _eventsBtn.get();
        case ScreenType::DailyQuest: return _achievementBtn.get();
        default: return nullptr;
    }
}

void BottomPanel::Lock() {
    ForEachButton([](BottomPanelBtn& button) { button.Lock(); });
}

void BottomPanel::Unlock() {
    ForEachButton([](BottomPanelBtn& button) { button.Unlock(); });
}

void BottomPanel::ResetAll() {
    ForEachButton([](BottomPanelBtn& button) { button.SetAvailable(false); });
}

void BottomPanel::ShowEventsNotificationLabel() { _eventsBtn->ShowNotifyLabel(); }
void BottomPanel::HideEventsNotificationLabel() { _eventsBtn->HideNotifyLabel(); }
void BottomPanel::ShowCollectionsNotificationLabel() { _collectionBtn->ShowNotifyLabel(); }
void BottomPanel::HideCollectionsNotificationLabel() { _collectionBtn->HideNotifyLabel(); }
void BottomPanel::ShowShopNotificationLabel() { _shopBtn->ShowNotifyLabel(); }
void BottomPanel::HideShopNotificationLabel() { _shopBtn->HideNotifyLabel(); }
void BottomPanel::ShowQuestsNotificationLabel() { _achievementBtn->ShowNotifyLabel(); }
void BottomPanel::HideQuestsNotificationLabel() { _achievementBtn->HideNotifyLabel(); }
void BottomPanel::ShowBetsNotificationLabel() { _battleBtn->ShowNotifyLabel(); }
void BottomPanel::HideBetsNotificationLabel() { _battleBtn->HideNotifyLabel(); }

void BottomPanel::Bind(engine::Binder& binder) {
    binder.Reference("_content", _content);
    binder.Reference("_shopBtn", _shopBtn);
    binder.Reference("_collectionBtn", _collectionBtn);
    binder.Reference("_battleBtn", _battleBtn);
    binder.Reference("_eventsBtn", _eventsBtn);
    binder.Reference("_achievementBtn", _achievementBtn);
}

void BottomPanel::OnSwitchScreens(ScreenType type) {
    if (type == ScreenType::Tutorial1 || type == ScreenType::Tutorial2 ||
        type == ScreenType::DungeonBattle) {
        // The selection survives hiding. With Shop, then DungeonBattle, then Bet, _selectedBtn is
        // still the shop button when Select runs for Bet, so it is turned back then.
        Hide();
        return;
    }
    Show();
    Select(type);
}

template <class F>
void BottomPanel::ForEachButton(F&& f) const {
    // Iterates over pointers to the references, hence the double dereference. There is no null
    // check, so all five must be bound before any caller runs.
    for (const auto* button :
         {&_shopBtn, &_collectionBtn, &_battleBtn, &_eventsBtn, &_achievementBtn}) {
        f(**button);
    }
}

}  // namespace kestrune::ui
