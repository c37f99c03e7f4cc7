/*
 * Shows the result of a lost fight with any drops, and sells a replay. The replay path runs from
 * OnReplayClick through a confirm window to Buy, which checks the price, pays it, sends the
 * purchase and refunds it on failure. The attached listeners act as the input lock: a tap detaches
 * them, GoBack ignores input while _listeners is empty, and a cancelled confirm, a missing offer,
 * a price that cannot be paid or a failed purchase attaches them again. Asynchronous callbacks
 * reach the window through a Ref, as it may be destroyed before they run.
 */
#include "ui/dungeons/DungeonLoseWindow.h"

#include "content/audio/GameAudioController.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ShopLibItem.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "player/GameController.h"
#include "server/responses/ShopBuyResponse.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/dungeons/DungeonShopOffer.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/INotEnoughWindows.h"
#include "ui/windows/RequestFailedAlert.h"

#include <utility>

namespace kestrune::ui {

void DungeonLoseWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonLoseWindow>("DungeonLoseWindow");
}

// Writes the texts right away, so the references must be bound before this call. The last string
// parameter is not used.
void DungeonLoseWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                ScreensManager* screensManager,
                                kestrune::GameController* gameController, std::int32_t dungeonId,
                                std::int32_t bossId, Action onClose, Action onReplay, Drops drops,
                                std::string) {
    _uiFactory = std::move(uiFactory);
    _screensManager = screensManager;
    _gameController = gameController;
    _dungeonId = dungeonId;
    _bossId = bossId;
    _onClose = std::move(onClose);
    _onReplay = std::move(onReplay);
    _drops = std::move(drops);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->dungeons.loseWindow;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _tapText->SetText(locale->windows.tapText);
        _replayBtn->SetText(texts.replayBtn);
    }
}

void DungeonLoseWindow::SetNotEnoughWindows(INotEnoughWindows* notEnoughWindows) {
    _notEnoughWindows = notEnoughWindows;
}

void DungeonLoseWindow::Load() {
    Window::Load();
    ::haptics::Haptics::Haptic(::haptics::HapticTypes::LightImpact);
    _summary.ShowTitle(_titleRect.get(), nullptr);
    // Without drops only the title is shown: no chest sound and no reward rows.
    if (!_drops.GetAllDropItems().empty()) {
        audio::GameAudioController::PlaySound(*this, "chest_open_final");
        _rows.Load(_drops, _summary, _uiFactory.get());
    }
    CheckPrice();
}

void DungeonLoseWindow::CheckPrice() {
    _shopLibItem = DungeonShopOffer::Find(DungeonShopOffer::RestartShopType);
    // Without a restart offer the button keeps its current price and state, and Buy later finds no
    // item and only makes the window usable again.
    if (_shopLibItem == nullptr) return;
    _price = DungeonShopOffer::PriceOf(_shopLibItem);
    if (_uiFactory) _replayBtn->SetPrice(_price, *_uiFactory);
    std::string currency;
    // Only the yes or no matters here; Buy asks again and uses the currency that CheckPrice writes
    // back.
    if (_gameController != nullptr && _gameController->CheckPrice(_price, currency)) {
        _replayBtn->SetNormalState();
    } else {
        _replayBtn->SetDisableState(false);
    }
}

void DungeonLoseWindow::OnClick() {
    // A second tap while the summary hides does nothing.
    DetachListeners();
    const engine::Ref<Window> self(this);
    // Closing waits for the title's hide animation: onClose and then Hide run in its callback. The
    // small drops hide alongside, and nothing waits for them.
    _summary.HideTitle(_titleRect.get(), [self] {
        auto* window = static_cast<DungeonLoseWindow*>(self.get());
        if (window == nullptr) return;
        if (window->_onClose) window->_onClose();
        window->Hide(nullptr);
    });
    _summary.HideSmallDrops(nullptr);
}

void DungeonLoseWindow::OnReplayClick() {
    DetachListeners();
    if (WindowsManager == nullptr) return;
    const engine::Ref<Window> self(this);
    // The listeners stay off while the confirm window is open. Confirming enters Buy with them
    // still detached, so Buy has to attach them itself wherever it stops early.
    WindowsManager->ShowDungeonReplayConfirm(
        _dungeonId, _bossId,
        [self] {
            if (auto* window = static_cast<DungeonLoseWindow*>(self.get())) window->Buy();
        },
        [self] {
            // Cancelled: the window is usable again.
            if (auto* window = static_cast<DungeonLoseWindow*>(self.get()))
                window->AttachListeners();
        });
}

void DungeonLoseWindow::Buy() {
    // Without an offer there is nothing to buy: the window stays usable.
    if (_shopLibItem == nullptr || _gameController == nullptr) {
        AttachListeners();
        return;
    }
    std::string currency;
    // Checked again because the balance may have changed since CheckPrice set the button's state.
    if (!_gameController->CheckPrice(_price, currency)) {
        if (_notEnoughWindows == nullptr) {
            AttachListeners();
            return;
        }
        const engine::Ref<Window> self(this);
        const auto onShopClick = [self] {
            // The way to the shop only hides this window; onClose does not run as it does after a
            // tap.
            if (auto* window = static_cast<DungeonLoseWindow*>(self.get()))
                window->OnCloseBtnClick();
        };
        // The currency name written by CheckPrice picks the window: "currency1" leads to the
        // diamonds one, any other name to the coins one.
        if (currency == "currency1") {
            _notEnoughWindows->ShowNotEnoughDiamonds(_screensManager, onShopClick);
        } else {
            _notEnoughWindows->ShowNotEnoughCoins(_screensManager, onShopClick);
        }
        // Closing the not-enough window without going to the shop leaves this one usable.
        AttachListeners();
        return;
    }
    // The price is taken before the request is sent, so it cannot be spent elsewhere while the
    // answer is pending. The failure callback must return exactly this amount.
    _gameController->PayPrice(_price);
    const engine::Ref<Window> self(this);
    // The price stays known to the failure callback: the window may be gone by then.
    kestrune::GameController* gameController = _gameController;
    // A copy for the failure callback, independent of the window and its _price field.
    const Price price = _price;
    _gameController->ShopBuy(
        _shopLibItem->id, 1,
        [self](std::int32_t, const ShopBuyResponse&, const std::vector<ResponseDrop>&) {
            auto* window = static_cast<DungeonLoseWindow*>(self.get());
            if (window == nullptr) return;
            // The replay is started before the window hides. The listeners were never attached
            // again on this path, so a further tap cannot buy a second replay.
            if (window->_onReplay) window->_onReplay();
            window->Hide(nullptr);
        },
        [self, gameController, price] {
            // The server took nothing: the price comes back and the window is usable again.
            gameController->RefundPrice(price);
            auto* window = static_cast<DungeonLoseWindow*>(self.get());
            if (window == nullptr) return;
            window->AttachListeners();
            if (window->WindowsManager) ShowRequestFailedAlert(*window->WindowsManager);
        });
}

void DungeonLoseWindow::OnCloseBtnClick() { Hide(nullptr); }

void DungeonLoseWindow::GoBack() {
    // An empty list means that a tap is already being handled or the window is not listening, so
    // back must not start a second close.
    if (Animating() || _listeners.empty()) return;
    OnClick();
}

void DungeonLoseWindow::AttachListeners() {
    // Makes the call repeatable: the early exits of Buy can attach again without doubling a
    // listener.
    DetachListeners();
    _listeners.emplace_back(engine::Ref<BaseBtn>(_button.get()),
                            _button->AddListener([this] { OnClick(); }));
    _listeners.emplace_back(engine::Ref<BaseBtn>(_replayBtn.get()),
                            _replayBtn->AddListener([this] { OnReplayClick(); }));
}

void DungeonLoseWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        // A button may be destroyed before its listener is removed, hence the check. The list is
        // cleared in any case, because GoBack reads it as the input state.
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void DungeonLoseWindow::Dispose() {
    Window::Dispose();
    // The summary belongs to this class, so the base Dispose does not reach it.
    _summary.Dispose();
}

void DungeonLoseWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_description", _description);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_button", _button);
    binder.Reference("_replayBtn", _replayBtn);
    // The reward rows read their own fields from the same binder, so their references belong to
    // this window's template.
    _rows.Bind(binder);
}

}  // namespace kestrune::ui
