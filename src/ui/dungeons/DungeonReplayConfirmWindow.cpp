/*
 * Asks the player to confirm a paid replay and hands the answer back through two callbacks; it
 * neither checks the purse nor pays. Preload does all the filling: texts, price and the start of
 * the boss icon's load, which finishes later on its own. Both buttons and the back key end in this
 * class's Hide, which passes the chosen callback on to the base window. The exit flag changes only
 * the analytics, where Preload records the opening and Hide the closing.
 */
#include "ui/dungeons/DungeonReplayConfirmWindow.h"

#include "app/analytics/AnalyticsEnums.h"
#include "content/library/BossLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "core/logging/Debug.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/dungeons/DungeonShopOffer.h"
#include "ui/windows/PopUpAnalytics.h"

#include <exception>
#include <string>

namespace kestrune::ui {

void DungeonReplayConfirmWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonReplayConfirmWindow>("DungeonReplayConfirmWindow");
}

// Writes straight into the texts and buttons, so Bind must have filled the references before this
// is called.
void DungeonReplayConfirmWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                         std::int32_t dungeonId, std::int32_t bossId,
                                         Action okCallback, Action cancelCallback,
                                         bool isExitWindow) {
    _uiFactory = std::move(uiFactory);
    _okCallback = std::move(okCallback);
    _cancelCallback = std::move(cancelCallback);
    _isExitWindow = isExitWindow;
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->dungeons.replayConfirmWindow;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _okBtn->SetText(texts.okBtn);
    }
    // Tests the member, since the parameter was moved from above. The coroutine and SetPrice both
    // read _uiFactory, so it has to be stored before either starts.
    if (_uiFactory) _avatarLoad = LoadBossAvatar(dungeonId, bossId);
    SetPrice();
    if (_isExitWindow)
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Exit,
                            PlayerController.get(), SettingsController.get());
}

// Loads the icon without holding up the window. An unknown dungeon or boss ends it quietly, and a
// failed load is logged; in both cases the image keeps what the template gave it.
tasks::Task<void> DungeonReplayConfirmWindow::LoadBossAvatar(std::int32_t dungeonId,
                                                             std::int32_t bossId) {
    DungeonLibrary* dungeons = DungeonLibrary::Instance();
    BossLibrary* bosses = BossLibrary::Instance();
    const auto dungeon = dungeons != nullptr ? dungeons->GetSharedItem(dungeonId) : nullptr;
    const auto boss = bosses != nullptr ? bosses->GetSharedItem(bossId) : nullptr;
    if (!dungeon || !boss) co_return;
    // The image Ref and the factory are copied into the coroutine because the window may be gone
    // when the load resumes. Nothing after the co_await touches this.
    const engine::Ref<engine::Image> image = _bossImage;
    const std::shared_ptr<UiFactory> factory = _uiFactory;
    std::shared_ptr<engine::Sprite> icon;
    try {
        icon = co_await factory->GetDungeonBossIcon(*dungeon, *boss);
    } catch (const std::exception& error) {
        vornhald::debugging::Debug::LogWarning(
            std::string("DungeonReplayConfirmWindow: no boss icon: ") + error.what());
        co_return;
    }
    // The Ref gives null once the image is destroyed, and the loader may return no icon; either
    // way there is nothing to set.
    if (engine::Image* live = image.get(); live != nullptr && icon) live->SetSprite(icon);
}

// Without an offer or a factory the button keeps its former price display and can still be tapped.
void DungeonReplayConfirmWindow::SetPrice() {
    const ShopLibItem* offer = DungeonShopOffer::Find(DungeonShopOffer::RestartShopType);
    if (offer != nullptr && _uiFactory)
        _okBtn->SetPrice(DungeonShopOffer::PriceOf(offer), *_uiFactory);
}

// Every way of closing shown here passes through this override, so an exit window's opening record
// gets its closing one whichever button was used.
void DungeonReplayConfirmWindow::Hide(Action onDone) {
    if (_isExitWindow)
        PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Exit,
                            PlayerController.get(), SettingsController.get());
    Window::Hide(std::move(onDone));
}

void DungeonReplayConfirmWindow::GoBack() { OnCloseBtnClick(); }

// The callback travels as the completion of Hide instead of being called here, so it does not run
// ahead of the hiding.
void DungeonReplayConfirmWindow::OnOkBtnClick() { Hide(_okCallback); }

void DungeonReplayConfirmWindow::OnCloseBtnClick() { Hide(_cancelCallback); }

void DungeonReplayConfirmWindow::AttachListeners() {
    _listeners.emplace_back(engine::Ref<BaseBtn>(_closeBtn.get()),
                            _closeBtn->AddListener([this] { OnCloseBtnClick(); }));
    _listeners.emplace_back(engine::Ref<BaseBtn>(_okBtn.get()),
                            _okBtn->AddListener([this] { OnOkBtnClick(); }));
}

// A button that no longer exists is skipped, and the list is emptied so that a second call does
// nothing.
void DungeonReplayConfirmWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void DungeonReplayConfirmWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_bossImage", _bossImage);
}

}  // namespace kestrune::ui
