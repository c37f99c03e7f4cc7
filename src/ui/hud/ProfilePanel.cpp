/*
 * Keeps a level badge in step with the player's data. Init stores the controller and subscribes to
 * it, so each data change runs Refresh, which Load also runs once. Refresh either sets the bar
 * directly or hands it to a tween held in _fillTween. Bind has to come before the first refresh
 * that has a controller, as the text and image are used unchecked.
 */
#include "ui/hud/ProfilePanel.h"

#include "content/library/UserLevelLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/UiShortcuts.h"
#include "player/PlayerController.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

constexpr float kFillDuration = 0.2f;

}  // namespace

void ProfilePanel::RegisterComponent() {
    engine::ComponentRegistry::Register<ProfilePanel>("ProfilePanel");
}

void ProfilePanel::Init(std::shared_ptr<kestrune::PlayerController> playerController) {
    _playerController = std::move(playerController);
    _dataChanged = _playerController->OnDataChanged.Subscribe(
        [this](const kestrune::ServerData&) { Refresh(); });
}

void ProfilePanel::Load(Action onBtnClick) {
    ButtonPanel::Load(std::move(onBtnClick));
    Refresh();
}

void ProfilePanel::Bind(engine::Binder& binder) {
    ButtonPanel::Bind(binder);
    binder.Reference("_level", _level);
    binder.Reference("_xpProgress", _xpProgress);
}

void ProfilePanel::PerformDispose() {
    ButtonPanel::PerformDispose();
    // The handler captures the bare this and can start a new fill, so the subscription goes before
    // the last fill is killed.
    _dataChanged = {};
    KillFill();
}

void ProfilePanel::Refresh() {
    if (!_playerController) return;
    const std::int32_t level = _playerController->Level();
    _level->SetText(std::to_string(level));

    float target = 1.0f;
    UserLevelLibrary* levels = UserLevelLibrary::Instance();
    const UserLevelLibItem* next = levels != nullptr ? levels->GetNext(level) : nullptr;
    // A next level without experience to reach would divide by zero: count it as reached.
    if (next != nullptr && next->xp > 0) {
        // With 30 xp and 120 needed the target is 0.25; the casts keep integer division from
        // giving 0.
        target = static_cast<float>(_playerController->Xp()) / static_cast<float>(next->xp);
    }

    // Stopped before the current amount is read, or the old fill would go on writing to the bar
    // alongside the new value.
    KillFill();
    if (target > _xpProgress->fillAmount()) {
        _fillTween = tween::DOFillAmount(_xpProgress.get(), target, kFillDuration);
        _fillTween->SetEase(tween::Ease::Linear);
    } else {
        _xpProgress->SetFillAmount(target);
    }
}

void ProfilePanel::KillFill() {
    if (_fillTween) _fillTween->Kill();
    _fillTween = nullptr;
}

}  // namespace kestrune::ui
