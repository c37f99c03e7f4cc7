/*
 * Builds the week's points track from the controller's thresholds and keeps its bar, chests and
 * point count in step with the player's points. Load places a mark and a chest for each threshold
 * but the last, which belongs to the finish chest of the template, then subscribes to data
 * changes. Every change runs UpdateProgress, which redraws the track and may ask the server to
 * open the next chest that has been reached. Load appends to the lists, so Clear has to come
 * before another Load.
 */
#include "ui/shop/ChestsProgressPanel.h"

#include "content/drops/Drops.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Tween.h"
#include "platform/tween/UiShortcuts.h"
#include "player/DailyQuestsController.h"
#include "player/IChestRewardWindows.h"
#include "server/responses/ResponseDrop.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/shop/IQuestGameController.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

// Puts a made mark or chest at `x` along its container, level with it.
void PlaceAt(engine::Transform& transform, float x) {
    engine::Vector3 position = transform.localPosition();
    position.x = x;
    // Only x and z are replaced; the height stays as the template set it.
    position.z = 0.0f;
    transform.SetLocalPosition(position);
}

}  // namespace

void ChestsProgressPanel::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestsProgressPanel>("ChestsProgressPanel");
}

ChestsProgressPanel::~ChestsProgressPanel() = default;

void ChestsProgressPanel::Load(std::shared_ptr<UiFactory> uiFactory,
                               IChestRewardWindows* windowsManager,
                               IQuestGameController* gameController,
                               DailyQuestsController* dailyQuestsController) {
    _uiFactory = std::move(uiFactory);
    _windowsManager = windowsManager;
    _gameController = gameController;
    _dailyQuestsController = dailyQuestsController;
    // This is a copy taken at load time; later changes update points and chest states, but not the
    // thresholds.
    _pointsDrop = _dailyQuestsController != nullptr ? _dailyQuestsController->GetPointsDrop()
                                                    : std::vector<QuestWeekLibItem::PointsDrop>{};
    if (!_pointsDrop.empty()) {
        const QuestWeekLibItem::PointsDrop& last = _pointsDrop.back();
        float width = 0.0f;
        // The width comes from the parent of the marks' container. If there is none it stays 0,
        // and all the marks land at -4.
        if (_scalesContent && _scalesContent->parent() != nullptr)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(_scalesContent->parent()))
                width = rect->rect().width;
        // The maximum and the value are divided by the same ScaleCoef, so it cancels out: 60
        // points of 100 fill 0.6 of the bar.
        if (_progressbar) _progressbar->SetMaxValue(static_cast<float>(last.points) / ScaleCoef);
        // Stops before the last threshold. With thresholds 20, 50 and 100 and a width of 500, the
        // marks go to 500 / 100 * 20 - 4 = 96 and 500 / 100 * 50 - 4 = 246.
        for (std::size_t i = 0; i + 1 < _pointsDrop.size(); ++i) {
            const QuestWeekLibItem::PointsDrop& threshold = _pointsDrop[i];
            // A week whose last threshold is 0 points has nowhere to put the marks.
            const float x = last.points != 0 ? width / static_cast<float>(last.points) *
                                                       static_cast<float>(threshold.points) -
                                                   4.0f
                                             : -4.0f;
            if (_scaleTemplate && _scalesContent) {
                std::shared_ptr<engine::GameObject> scale =
                    engine::Instantiate(*_scaleTemplate, _scalesContent.get());
                scale->transform()->SetLocalRotation(engine::Quaternion::identity());
                PlaceAt(*scale->transform(), x);
                _scales.emplace_back(scale.get());
            }
            if (!_chestTemplate || !_chestContent) continue;
            std::shared_ptr<engine::GameObject> object =
                engine::Instantiate(*_chestTemplate, _chestContent.get());
            PlaceAt(*object->transform(), x);
            ChestItem* chest = object->GetComponent<ChestItem>();
            if (chest == nullptr) continue;
            const auto index = static_cast<std::int32_t>(i);
            // The index is the threshold's place in _pointsDrop, the same number the controller
            // uses for open chests and the reward request.
            chest->Load(threshold, index, GetChestState(index),
                        [this](ChestItem& item) { OnChestClick(item); });
            chest->LoadDrop(threshold.drop, _uiFactory);
            _chests.emplace_back(chest);
        }
        if (_finishChest) {
            const auto index = static_cast<std::int32_t>(_pointsDrop.size() - 1);
            _finishChest->Load(last, index, GetChestState(index),
                               [this](ChestItem& item) { OnChestClick(item); });
            _finishChest->LoadDrop(last.drop, _uiFactory);
        }
    }
    // Draws the first state before subscribing. This can already send a reward request if a
    // reached chest is still unopened.
    UpdateProgress();
    // The callback holds a plain this, so the subscription must end before the panel does; Clear
    // and OnDestroy both see to that.
    if (_dailyQuestsController != nullptr)
        _changed =
            _dailyQuestsController->OnInternalDataChanged().Subscribe([this] { UpdateProgress(); });
}

ChestItem::EChestState ChestsProgressPanel::GetChestState(std::int32_t index) const {
    if (_dailyQuestsController == nullptr || index < 0 ||
        index >= static_cast<std::int32_t>(_pointsDrop.size()))
        return ChestItem::EChestState::Closed;
    // Opened is tested before the points, so an opened chest stays opened whatever the current
    // points are.
    if (_dailyQuestsController->CheckChestIsOpen(index)) return ChestItem::EChestState::Opened;
    if (_dailyQuestsController->GetCurrentsPoints() >= _pointsDrop[index].points)
        return ChestItem::EChestState::Active;
    return ChestItem::EChestState::Closed;
}

void ChestsProgressPanel::UpdateProgress() {
    const std::int32_t points =
        _dailyQuestsController != nullptr ? _dailyQuestsController->GetCurrentsPoints() : 0;
    if (_currentPoints) _currentPoints->SetText(std::to_string(points));
    // The old tween is stopped first, or two tweens would write to the same slider when changes
    // come close together.
    if (_progressTween) _progressTween->Kill();
    _progressTween = nullptr;
    if (_progressbar)
        _progressTween =
            tween::DOValue(_progressbar.get(), static_cast<float>(points) / ScaleCoef, 0.1f, false);
    UpdateChestVisual();
    const engine::Ref<ChestsProgressPanel> self(this);
    // Runs on each change, but opens at most one chest per call. The callback redraws the chests
    // once the reward window reports that it is done, and does nothing if the panel has gone by
    // then.
    TryOpenNextChest([self] {
        if (self) self->UpdateChestVisual();
    });
}

void ChestsProgressPanel::UpdateChestVisual() {
    for (const engine::Ref<ChestItem>& chest : _chests) {
        if (chest)
            chest->UpdateChestVisual(chest->PointsDrop().type, GetChestState(chest->Index()));
    }
    if (_finishChest && !_pointsDrop.empty())
        _finishChest->UpdateChestVisual(_finishChest->PointsDrop().type,
                                        GetChestState(_finishChest->Index()));
}

ChestItem* ChestsProgressPanel::ChestAt(std::int32_t index) const {
    const auto count = static_cast<std::int32_t>(_chests.size());
    if (index < count) return _chests[index].get();
    // The finish chest is not in _chests, so the index just past the list means it: with two
    // chests in the list, index 2 gives the finish chest.
    return _finishChest.get();
}

void ChestsProgressPanel::TryOpenNextChest(std::function<void()> onDone) {
    // While a request is running, further data changes leave here, so the same chest is not
    // requested twice.
    if (_dailyQuestsController == nullptr || _gameController == nullptr || _openingChest) return;
    // Chests open strictly in order. With thresholds 20, 50 and 100, 60 points and last opened
    // index 0, index 1 is requested; after that, index 2 waits for 100 points.
    const std::int32_t index = _dailyQuestsController->GetLastOpenedChest() + 1;
    // An index equal to the size is let through on purpose, as it stands for the finish chest. The
    // next check keeps the index inside _pointsDrop.
    if (index > static_cast<std::int32_t>(_chests.size())) return;
    if (index >= static_cast<std::int32_t>(_pointsDrop.size())) return;
    if (_dailyQuestsController->GetCurrentsPoints() < _pointsDrop[index].points) return;
    const std::int32_t boxType = _pointsDrop[index].type;
    // The reward may come after the page has gone: only the windows are reached then.
    IChestRewardWindows* windows = _windowsManager;
    const engine::Ref<ChestsProgressPanel> self(this);
    // Set before the call, so that a reply arriving during the call itself can clear the flag
    // without it being set again afterwards.
    _openingChest = true;
    _gameController->GetQuestWeekReward(
        index,
        [self, windows, boxType,
         onDone = std::move(onDone)](const std::vector<ResponseDrop>& drops) {
            // Cleared before the window is shown, so a data change that comes while the window is
            // open can already request the next chest.
            if (self) self->_openingChest = false;
            auto reward = std::make_shared<kestrune::Drops>();
            reward->LoadFromServer(drops);
            if (windows != nullptr) windows->ShowChestReward(reward, boxType, onDone, false);
        },
        nullptr,
        [self] {
            // Not opened: the next change of the week asks again.
            if (self) self->_openingChest = false;
        });
}

void ChestsProgressPanel::OnChestClick(ChestItem& chest) {
    if (ChestBubble* bubble = chest.Bubble()) bubble->Show();
}

engine::Slider* ChestsProgressPanel::Progressbar() const { return _progressbar.get(); }

void ChestsProgressPanel::Clear() {
    // Ends the subscription first, so no change can reach the chests while they are being taken
    // down.
    _changed.Dispose();
    for (engine::Ref<engine::GameObject>& scale : _scales) {
        if (scale) engine::Object::Destroy(scale.get());
    }
    _scales.clear();
    for (engine::Ref<ChestItem>& chest : _chests) {
        if (!chest) continue;
        // Dispose removes the tap listener and the callback into this panel before the object is
        // destroyed.
        chest->Dispose();
        engine::Object::Destroy(chest->gameObject());
    }
    _chests.clear();
    // The finish chest is bound from the template, not made by Load, so it is only disposed and
    // can be loaded again.
    if (_finishChest) _finishChest->Dispose();
}

void ChestsProgressPanel::OnDestroy() {
    _changed.Dispose();
    // Stops the tween so that it does not go on moving a slider that may be destroyed along with
    // the panel.
    if (_progressTween) _progressTween->Kill();
    _progressTween = nullptr;
}

void ChestsProgressPanel::Bind(engine::Binder& binder) {
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_scalesContent", _scalesContent);
    binder.Asset("_scaleTemplate", _scaleTemplate);
    binder.Reference("_chestContent", _chestContent);
    binder.Asset("_chestTemplate", _chestTemplate);
    binder.Reference("_finishChest", _finishChest);
    binder.Reference("_currentPoints", _currentPoints);
}

}  // namespace kestrune::ui
