/*
 * Sells the immediate end of a card's rest and shows the card before and after it. Preload stores
 * the inputs, Load fills both halves from them and calls CheckPrice, which finds the offer and
 * keeps it with its price for the later tap. Update then refreshes the countdown from the end time
 * read in Load. A tap on the OK button goes through OnApplyBtnClick, which either opens a
 * not-enough window or pays, sends the purchase and finishes in the answer's callback. Preload has
 * to come before Load, because the card, the controllers and the price display all depend on it.
 */
#include "ui/dungeons/DungeonRecoveryWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleArenaEvent.h"

#include "content/library/DungeonElementLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibItem.h"
#include "content/ui/UiFactory.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/GameController.h"
#include "server/responses/ShopBuyResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/collection/MutationCardPictures.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/dungeons/DungeonShopOffer.h"
#include "ui/dungeons/UiElement.h"
#include "ui/windows/INotEnoughWindows.h"

#include <algorithm>
#include <string>

namespace kestrune::ui {

void DungeonRecoveryWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonRecoveryWindow>("DungeonRecoveryWindow");
}

// Only stores its arguments; no text, picture or price is touched until Load. The card is copied,
// so later changes to the caller's object do not show here. The controllers are kept as raw
// pointers that this window does not own, so they must outlive its use of them.
void DungeonRecoveryWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                    kestrune::GameController* gameController,
                                    ScreensManager* screensManager,
                                    DungeonController* dungeonController,
                                    const CharactersData::Character& character,
                                    std::int32_t dungeonId, Action onApply) {
    _uiFactory = std::move(uiFactory);
    _gameController = gameController;
    _screensManager = screensManager;
    _dungeonController = dungeonController;
    _character = character;
    _dungeonId = dungeonId;
    _onApply = std::move(onApply);
}

void DungeonRecoveryWindow::SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows) {
    _notEnoughWindows = notEnoughWindows;
}

// Fills both halves from the same card: picture, age, element and attack are identical, and only
// the health bars differ. Texts are left as they are when no locale is loaded, and the health,
// element and rest time are left alone without a dungeon controller.
void DungeonRecoveryWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->dungeons.recoveryWindow;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _okBtn->SetText(texts.okBtn);
        _timerDescription->SetText(locale->dungeons.battle.itemResting);
    }
    // A card without a current generation gives an empty picture name, which is still passed on to
    // both loaders.
    const std::string image =
        _character.CurrentGeneration ? _character.CurrentGeneration->Image : std::string();
    MutationCardPictures::LoadPicture(_fromImage, _fromLoader, image, nullptr);
    MutationCardPictures::LoadPicture(_toImage, _toLoader, image, nullptr);
    const std::string age = MutationCardPictures::AgeText(_character.Age);
    _leftAge->SetText(age);
    _rightAge->SetText(age);
    if (_dungeonController != nullptr) {
        const std::string maxHp = std::to_string(_dungeonController->GetMaxCharacterHp(_character));
        // Both bars carry the maximum health as text. The left one is filled to 0 for the spent
        // card and the right one to 1 for the restored card.
        _leftHpProgressbar->SetText(maxHp);
        _leftHpProgressbar->SetValue(0.0f, false);
        _rightHpProgressbar->SetText(maxHp);
        _rightHpProgressbar->SetValue(1.0f, false);
        DungeonElementLibrary* elements = DungeonElementLibrary::Instance();
        const DungeonElementLibItem* element =
            elements != nullptr ? elements->GetByCharacterId(_character.LibId) : nullptr;
        const std::int32_t attack =
            _dungeonController->GetCharacterAttackValue(_character, _dungeonId, false);
        // A card that has no dungeon element is shown with element id 0 and keeps its attack
        // value.
        const std::int32_t elementId = element != nullptr ? element->id : 0;
        _leftElement->Load(elementId, attack);
        _rightElement->Load(elementId, attack);
        _restingEndTimestamp = _dungeonController->GetCharacterRestTime(_character.Id);
    }
    if (_loader) _loader->SetActive(false);
    CheckPrice();
    // Called here as well as from Update, so the label has its time as soon as Load ends. It must
    // follow the reading of the rest's end above.
    UpdateTimer();
}

// Subtracts the current timestamp from the rest's end, in seconds. With an end of 1000 and a clock
// of 940 it shows 60 seconds; at 1010 the difference is -10 and the clamp shows 0. Reaching 0
// changes only the label: the window stays open and the offer stays as it was.
void DungeonRecoveryWindow::UpdateTimer() {
    const std::int32_t left =
        std::max(_restingEndTimestamp - vornhald::utils::TimeUtil::GetTimestamp(), 0);
    _timer->SetText(vornhald::utils::TimeUtil::SecondsToTime(left, false, true, true, true));
}

void DungeonRecoveryWindow::Update() {
    if (_timer) UpdateTimer();
}

// Looks the offer up again and stores it with its price for OnApplyBtnClick. Without an offer it
// returns early: the button keeps its look and a tap buys nothing. The currency string is required
// by the call, but its result is not used here.
void DungeonRecoveryWindow::CheckPrice() {
    _shopLibItem = DungeonShopOffer::Find(DungeonShopOffer::CardRecoveryShopType);
    if (_shopLibItem == nullptr) return;
    _price = DungeonShopOffer::PriceOf(_shopLibItem);
    if (_uiFactory) _okBtn->SetPrice(_price, *_uiFactory);
    std::string currency;
    if (_gameController != nullptr && _gameController->CheckPrice(_price, currency)) {
        _okBtn->SetNormalState();
    } else {
        // The button looks disabled, yet its tap must still arrive, since OnApplyBtnClick is what
        // leads a player short of money to the not-enough window.
        _okBtn->SetDisableState(false);
    }
}

void DungeonRecoveryWindow::OnApplyBtnClick() {
    // Without an offer there is no price to pay: nothing is bought.
    if (_shopLibItem == nullptr || _gameController == nullptr) return;
    std::string currency;
    // The purse is checked again at the tap, because the balance may have changed since Load set
    // the button's look. On failure, currency names what is missing and picks the window below.
    if (!_gameController->CheckPrice(_price, currency)) {
        if (_notEnoughWindows == nullptr) return;
        // The shop action may run after this window is gone, so it holds a Ref and tests it
        // instead of capturing this. The cast is valid because the Ref was made from this very
        // object.
        const engine::Ref<Window> self(this);
        const auto onShopClick = [self] {
            if (auto* window = static_cast<DungeonRecoveryWindow*>(self.get()))
                window->OnCloseBtnClick();
        };
        if (currency == "currency1") {
            _notEnoughWindows->ShowNotEnoughDiamonds(_screensManager, onShopClick);
        } else {
            _notEnoughWindows->ShowNotEnoughCoins(_screensManager, onShopClick);
        }
        return;
    }
    // One purchase at a time: the buttons stay attached (the close button still closes), a tap
    // while the answer is on its way pays nothing more.
    if (_buying) return;
    _buying = true;
    if (_loader) {
        _loader->SetActive(true);
        if (auto* animator = _loader->GetComponent<engine::Animator>()) animator->Play("Start");
    }
    // The price is taken before the request is sent, so the balance already reflects the purchase
    // while the answer is awaited.
    _gameController->PayPrice(_price);
    const engine::Ref<Window> self(this);
    _gameController->ShopBuy(
        _shopLibItem->id, 1,
        [self](std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&) {
            auto* window = static_cast<DungeonRecoveryWindow*>(self.get());
            // If the window was destroyed in the meantime, nothing below runs, the apply callback
            // included.
            if (window == nullptr) return;
            if (window->_loader) window->_loader->SetActive(false);
            // Dispose clears this callback, so it can be empty here even though the window object
            // still exists.
            if (window->_onApply) window->_onApply();
            // Runs after the apply callback, so the record reads the card as that callback left
            // it.
            window->LogResurrection();
            // Removing the listeners before hiding keeps the buttons from reacting while the
            // window goes away.
            window->DetachListeners();
            window->Hide(nullptr);
        });
}

// Reads the card's attack and health from the controller instead of the copy stored by Preload.
// The boss index is counted from 0 and logged from 1, so index 2 is recorded as 3.
void DungeonRecoveryWindow::LogResurrection() {
    if (!AnalyticsService || _dungeonController == nullptr) return;
    const DungeonController::DeckCharacter card =
        _dungeonController->GetDeckCharacter(_character, _dungeonId);
    AnalyticsService->LogEvent(BattleArenaEvent(
        PlayerController.get(), SettingsController.get(), BattleArenaStatus::Card_resurrection,
        _dungeonController->GetBossIndex(_dungeonId) + 1, _dungeonId,
        {{card.Character.LibId, card.Attack, card.Hp}}, 0, _dungeonController->GetAttempt()));
}

void DungeonRecoveryWindow::OnCloseBtnClick() { Hide(nullptr); }

void DungeonRecoveryWindow::AttachListeners() {
    // Clearing first makes a repeated attach harmless: each button ends up with one listener, not
    // two.
    DetachListeners();
    _listeners.emplace_back(engine::Ref<BaseBtn>(_closeBtn.get()),
                            _closeBtn->AddListener([this] { OnCloseBtnClick(); }));
    _listeners.emplace_back(engine::Ref<BaseBtn>(_okBtn.get()),
                            _okBtn->AddListener([this] { OnApplyBtnClick(); }));
}

// Each handle is stored with a Ref to its button, so a button already destroyed is skipped. The
// listeners capture this, so they must be removed before the window dies.
void DungeonRecoveryWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void DungeonRecoveryWindow::Dispose() {
    Window::Dispose();
    if (_fromLoader) _fromLoader->Dispose();
    if (_toLoader) _toLoader->Dispose();
    // Dropping the callback releases whatever it captured and keeps a late purchase answer from
    // running it.
    _onApply = nullptr;
}

void DungeonRecoveryWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_loader", _loader);
    binder.Reference("_fromImage", _fromImage);
    binder.Reference("_fromLoader", _fromLoader);
    binder.Reference("_leftAge", _leftAge);
    binder.Reference("_leftElement", _leftElement);
    binder.Reference("_leftHpProgressbar", _leftHpProgressbar);
    binder.Reference("_timer", _timer);
    binder.Reference("_timerDescription", _timerDescription);
    binder.Reference("_toImage", _toImage);
    binder.Reference("_toLoader", _toLoader);
    binder.Reference("_rightAge", _rightAge);
    binder.Reference("_rightElement", _rightElement);
    binder.Reference("_rightHpProgressbar", _rightHpProgressbar);
}

}  // namespace kestrune::ui
