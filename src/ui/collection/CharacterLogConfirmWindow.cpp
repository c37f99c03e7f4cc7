/*
 * Shows what switching a card back to an earlier generation costs, takes the payment and sends the
 * request. Preload must run before Load, which reads the card, generation and factory stored there
 * to fill the pictures and the price. A tap on OK leads through OnOkClick to SendSwitch, whose
 * response opens the card's page and closes the window. The ways of closing it meet in Hide, which
 * also makes OK usable again.
 */
#include "ui/collection/CharacterLogConfirmWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharModificationRevertEvent.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "server/responses/CharSwitchModResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/collection/ICardGameController.h"
#include "ui/framework/ScreensManager.h"
#include "ui/widgets/FrameRun.h"
#include "ui/windows/INotEnoughWindows.h"

#include <utility>

namespace kestrune::ui {

void CharacterLogConfirmWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLogConfirmWindow>("CharacterLogConfirmWindow");
}

void CharacterLogConfirmWindow::Preload(const CharactersData::Character* character,
                                        const std::optional<ResponseGeneration>& generation,
                                        std::shared_ptr<ICardGameController> gameController,
                                        ScreensManager* screensManager,
                                        std::shared_ptr<UiFactory> uiFactory,
                                        INotEnoughWindows* notEnoughWindows) {
    // The card is copied, so the window keeps its own record even when the controller's lists
    // change or move.
    if (character != nullptr) _character = *character;
    _generation = generation;
    _gameController = std::move(gameController);
    _screensManager = screensManager;
    _uiFactory = std::move(uiFactory);
    _notEnoughWindows = notEnoughWindows;
}

void CharacterLogConfirmWindow::Load() {
    Window::Load();
    // Without a locale the labels keep the text they already have, and the rest of the window
    // still loads.
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        const auto& texts = locale->windows.characterLogConfirm;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _okBtn->SetText(texts.okBtn);
        _backBtn->SetText(texts.cancelBtn);
    }
    // With no card or no current generation there is no picture to request on this side, so the
    // loader is restarted and left playing in its place.
    if (_character && _character->CurrentGeneration) {
        CardWindowPicture::Load(*_fromLoader, _fromImage, _character->CurrentGeneration->Image);
    } else {
        _fromLoader->Abort();
        _fromLoader->Play();
        VH_LOG_WARNING("character.CurrentGeneretion is null");
    }
    // The two sides are independent: a missing target generation affects this picture alone.
    if (_generation) {
        CardWindowPicture::Load(*_toLoader, _toImage, _generation->image);
    } else {
        _toLoader->Abort();
        _toLoader->Play();
        VH_LOG_WARNING("generetion is null");
    }
    _frameRun->Init();

    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    // The same stored price is shown on the button, checked and paid, so the amount charged cannot
    // differ from the amount displayed, even if the client settings change while the window is
    // open.
    _revertPrice = client != nullptr ? Price(client->switchModPrice) : Price();
    if (_uiFactory) _okBtn->SetPrice(_revertPrice, *_uiFactory);
}

void CharacterLogConfirmWindow::OnOkClick() {
    // The lock comes before the price check so that a quick second tap cannot pay again while the
    // first request is still under way.
    _okBtn->Lock();
    std::string currencyId;
    // CheckPrice also reports a currency through currencyId, which is used on both paths. If it
    // returns false with "currency2", for example, nothing is paid and the window about missing
    // coins opens. Without a game controller canPay is false and currencyId stays empty.
    const bool canPay = _gameController && _gameController->CheckPrice(_revertPrice, currencyId);
    if (canPay) {
        // An "adv" price deducts nothing here, and the switch request follows directly.
        if (currencyId != "adv") _gameController->PayPrice(_revertPrice);
        SendSwitch();
        return;
    }
    if (_notEnoughWindows == nullptr) return;
    // The shop button may be pressed after this window is gone, so the callback holds a Ref and
    // tests it instead of capturing this.
    const engine::Ref<CharacterLogConfirmWindow> self(this);
    const auto onShopClick = [self] {
        if (CharacterLogConfirmWindow* window = self.get()) window->Hide(nullptr);
    };
    if (currencyId == "currency1") {
        _notEnoughWindows->ShowNotEnoughDiamonds(_screensManager, onShopClick);
    } else if (currencyId == "currency2") {
        _notEnoughWindows->ShowNotEnoughCoins(_screensManager, onShopClick);
    }
}

void CharacterLogConfirmWindow::SendSwitch() {
    if (!_character || !_generation) return;
    const engine::Ref<CharacterLogConfirmWindow> self(this);
    // The response arrives later, possibly after the window was destroyed, hence the Ref and the
    // null test at the start of the callback. Hide comes last because the steps before it still
    // read the window's card and services.
    _gameController->SwitchGeneration(
        _character->Id, _generation->id, [self](const CharSwitchModResponse&) {
            CharacterLogConfirmWindow* window = self.get();
            if (window == nullptr || !window->_character) return;
            if (window->_screensManager != nullptr) {
                window->_screensManager->SwitchToCharacterInfo(window->_character->Id, false,
                                                               SlideDirection::None);
            }
            if (window->AnalyticsService) {
                // The event receives the copy taken in Preload, so it describes the card as it was
                // before the switch, not the controller's updated record.
                window->AnalyticsService->LogEvent(CharModificationRevertEvent(
                    &*window->_character, window->PlayerController.get(),
                    window->SettingsController.get()));
            }
            window->Hide(nullptr);
        });
}

void CharacterLogConfirmWindow::Hide(Action onDone) {
    // Close, back, shop and a successful switch all come through here, so a window shown again
    // starts with a working OK button.
    _okBtn->Unlock();
    Window::Hide(std::move(onDone));
}

void CharacterLogConfirmWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    // The glow starts only once the show animation has finished.
    _frameRun->Show();
}

void CharacterLogConfirmWindow::AnimateHide(Action onDone) {
    Window::AnimateHide(std::move(onDone));
    // The glow is released as soon as the base call returns, without waiting for onDone. Dispose
    // releases it again later, so FrameRun has to accept repeated disposal.
    _frameRun->Dispose();
}

void CharacterLogConfirmWindow::Dispose() {
    Window::Dispose();
    // The tests let disposal pass over references that are empty.
    if (_frameRun) _frameRun->Dispose();
    if (_fromLoader) _fromLoader->Dispose();
    if (_toLoader) _toLoader->Dispose();
}

void CharacterLogConfirmWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    // The strings are the template's field names and must match them exactly, so renaming one
    // means changing the template too.
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_backBtn", _backBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_fromImage", _fromImage);
    binder.Reference("_fromLoader", _fromLoader);
    binder.Reference("_toImage", _toImage);
    binder.Reference("_toLoader", _toLoader);
    binder.Reference("_frameRun", _frameRun);
}

void CharacterLogConfirmWindow::AttachListeners() {
    // The listeners capture a plain this, so they must be detached before the window is destroyed.
    // Attaching twice without detaching would overwrite the handles and leave the first listeners
    // impossible to remove.
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _backHandle = _backBtn->AddListener([this] { Hide(nullptr); });
    _okHandle = _okBtn->AddListener([this] { OnOkClick(); });
}

void CharacterLogConfirmWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _backBtn->RemoveListener(_backHandle);
    _okBtn->RemoveListener(_okHandle);
}

}  // namespace kestrune::ui
