#include "ui/rewards/RewardWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/GetRewardEvent.h"
#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <utility>

namespace kestrune::ui {

void RewardWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<RewardWindow>("RewardWindow");
}

void RewardWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                           std::shared_ptr<kestrune::Drops> drops, const std::string& place) {
    _uiFactory = std::move(uiFactory);
    _drops = std::move(drops);
    _place = place;
}

void RewardWindow::Load() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    if (locale != nullptr) {
        _title->SetText(locale->windows.offlineRewards.title);
        _description->SetText(locale->windows.offlineRewards.description);
    }
    const kestrune::Drops none;
    _dropItems.Build(*_lineDropTemplate, _linePlace.get(), *_dropTemplate, DropsPerLine,
                     _uiFactory, _drops ? *_drops : none, std::nullopt);
    if (AnalyticsService) {
        AnalyticsService->LogEvent(GetRewardEvent(_place, RewardStatus::Offline, _drops.get(),
                                                  PlayerController.get(),
                                                  SettingsController.get()));
    }
}

void RewardWindow::Dispose() {
    Window::Dispose();
    _dropItems.Clear();
}

void RewardWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_lineDropTemplate", _lineDropTemplate);
    binder.Reference("_linePlace", _linePlace);
    binder.Asset("_dropTemplate", _dropTemplate);
}

void RewardWindow::AttachListeners() {
    _closeBtnHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _okBtnHandle = _okBtn->AddListener([this] { Hide(nullptr); });
}

void RewardWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _okBtn->RemoveListener(_okBtnHandle);
}

}  // namespace kestrune::ui
