/*
 * Presents a set of drops as small items sorted into rows, and closes on a tap. Preload takes the
 * data, fills the texts and logs the event; Load then starts the title and has LoadDrops turn the
 * drops into items, so Preload has to come first. Making, hiding and destroying the items is left
 * to _summary. A tap runs the other way: title and items hide, and the callback of the items hides
 * the window itself.
 */
#include "ui/rewards/RewardWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/GetRewardEvent.h"
#include "content/audio/GameAudioController.h"
#include "content/drops/DropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutGroup.h"
#include "platform/haptics/Haptics.h"

#include <utility>

namespace kestrune::ui {

void RewardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<RewardWindow>("RewardWindow");
}

void RewardWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                           std::shared_ptr<kestrune::Drops> drops, const std::string& place) {
    _uiFactory = std::move(uiFactory);
    _drops = std::move(drops);
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Without a loaded locale the labels keep the template's texts, and the event below is logged
    // all the same.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        _title->SetText(locale->windows.offlineRewards.title);
        _description->SetText(locale->windows.offlineRewards.description);
        _tapText->SetText(locale->windows.tapText);
    }
    if (AnalyticsService) {
        AnalyticsService->LogEvent(GetRewardEvent(place, RewardStatus::Offline, _drops.get(),
                                                  PlayerController.get(),
                                                  SettingsController.get()));
    }
}

void RewardWindow::Load() {
    // The base loads first; the title and items are then started on top of it.
    Window::Load();
    haptics::Haptics::Haptic(haptics::HapticTypes::LightImpact);
    _summary.ShowTitle(_titleRect.get(), nullptr);
    LoadDrops();
}

void RewardWindow::LoadDrops() {
    // With no drops there is no sound either, only the title and the texts.
    if (!_drops) return;
    // Starts the list afresh, so that the later hide waits only for the items made here.
    _summary.Clear();
    audio::GameAudioController::PlaySound(*this, "chest_open_final");
    // The row and the template of each kind of reward; the other kinds get no item.
    struct Kind {
        // Pointers to members let one constant table serve every window; this->* picks the actual
        // template and row of this one.
        EDropType type;
        std::shared_ptr<engine::Prefab> RewardWindow::*item;
        engine::Ref<engine::LayoutGroup> RewardWindow::*row;
    };
    static constexpr Kind kinds[] = {
        {EDropType::CURRENCY1, &RewardWindow::_dropSmallCurrency1,
         &RewardWindow::_currencyLayoutGroup},
        {EDropType::CURRENCY2, &RewardWindow::_dropSmallCurrency2,
         &RewardWindow::_currencyLayoutGroup},
        {EDropType::ENERGY, &RewardWindow::_dropSmallEnergy, &RewardWindow::_currencyLayoutGroup},
        {EDropType::USER_XP, &RewardWindow::_dropSmallUserXP, &RewardWindow::_currencyLayoutGroup},
        {EDropType::MODIFIERS, &RewardWindow::_dropSmallModifier,
         &RewardWindow::_modifiersLayoutGroup},
        {EDropType::PARTS, &RewardWindow::_dropSmallModifier, &RewardWindow::_modifiersLayoutGroup},
        {EDropType::CARDS, &RewardWindow::_dropSmallCard, &RewardWindow::_cardsLayoutGroup},
    };
    for (const std::shared_ptr<DropItem>& drop : _drops->GetAllDropItems()) {
        for (const Kind& kind : kinds) {
            // The first entry of the same type wins. A PARTS drop passes five entries and matches
            // the sixth, which gives it the modifier template in the modifiers row. A type not in
            // the table runs through to the end and is left out.
            if (static_cast<EDropType>(drop->type) != kind.type) continue;
            // A template or row that is not set makes LoadSmall return without an item, so the
            // other rewards still show.
            _summary.LoadSmall(this->*kind.item, (this->*kind.row).get(), *drop, _uiFactory.get());
            break;
        }
    }
}

void RewardWindow::OnClick() {
    // One tap closes; the taps while the items hide do nothing more.
    if (_closing) return;
    // Set before any hiding starts, and nothing in this class sets it back.
    _closing = true;
    _summary.HideTitle(_titleRect.get(), nullptr);
    // The window can be closed another way while the items hide, so the callback holds a reference
    // that reads as null once the window is gone, instead of a bare this.
    const engine::Ref<RewardWindow> self(this);
    // With no items the callback runs within this call, and the window starts to hide together
    // with the title.
    _summary.HideSmallDrops([self] {
        if (RewardWindow* window = self.get()) window->Hide(nullptr);
    });
}

void RewardWindow::Dispose() {
    Window::Dispose();
    // Stops the title sequences and disposes the items still listed, for a window that goes before
    // its items have hidden.
    _summary.Dispose();
}

void RewardWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_titleRect", _titleRect);
    binder.Reference("_button", _button);
    binder.Reference("_cardsLayoutGroup", _cardsLayoutGroup);
    binder.Reference("_currencyLayoutGroup", _currencyLayoutGroup);
    binder.Reference("_modifiersLayoutGroup", _modifiersLayoutGroup);
    binder.Asset("_dropSmallCurrency1", _dropSmallCurrency1);
    binder.Asset("_dropSmallCurrency2", _dropSmallCurrency2);
    binder.Asset("_dropSmallEnergy", _dropSmallEnergy);
    binder.Asset("_dropSmallUserXP", _dropSmallUserXP);
    binder.Asset("_dropSmallCard", _dropSmallCard);
    binder.Asset("_dropSmallModifier", _dropSmallModifier);
}

void RewardWindow::AttachListeners() {
    // Takes off an earlier listener first, so attaching twice does not make one tap count as two.
    DetachListeners();
    _buttonHandle = _button->onClick().AddListener([this] { OnClick(); });
}

void RewardWindow::DetachListeners() {
    // A handle of 0 means nothing is attached. That makes a second detach harmless, and the button
    // is checked because it may already be gone.
    if (_buttonHandle != 0 && _button) _button->onClick().RemoveListener(_buttonHandle);
    _buttonHandle = 0;
}

}  // namespace kestrune::ui
