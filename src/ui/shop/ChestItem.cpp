/*
 * Shows one chest of a points track and passes its taps to the callback given to Load. Load stores
 * the threshold, index and state, draws the picture and starts listening; LoadDrop fills the
 * bubble separately. Later state changes come through UpdateChestVisual, and Dispose ends the
 * listening and drops the callback, after which Load may be called again.
 */
#include "ui/shop/ChestItem.h"

#include "content/drops/Drops.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/rewards/ChestBubble.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ChestItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestItem>("ChestItem");
}

ChestItem::~ChestItem() = default;

void ChestItem::Load(const QuestWeekLibItem::PointsDrop& pointsDrop, std::int32_t index,
                     EChestState state, OnClick onClickCallback) {
    _pointsDrop = pointsDrop;
    _index = index;
    _state = state;
    _onClickCallback = std::move(onClickCallback);
    if (_count) _count->SetText(std::to_string(pointsDrop.points));
    UpdateChestVisual(pointsDrop.type, state);
    // The handle doubles as a flag: a second Load replaces the callback but adds no second
    // listener, so one tap still gives one call.
    if (_button && !_clickHandle) _clickHandle = _button->AddListener([this] { OnButtonClick(); });
}

void ChestItem::LoadDrop(const std::vector<DropData>& drop, std::shared_ptr<UiFactory> uiFactory) {
    _drops = std::make_shared<kestrune::Drops>(drop);
    if (_chestBubble)
        _chestBubble->Load(std::optional<std::vector<DropData>>(drop), std::move(uiFactory));
}

void ChestItem::UpdateChestVisual(std::int32_t type, EChestState state) {
    // The state is stored before the type is checked, so State() is up to date even when an
    // unknown type or an unbound image leaves the picture unchanged.
    _state = state;
    const Chest* art = nullptr;
    switch (type) {
        case 1: art = &_bronze; break;
        case 2: art = &_silver; break;
        case 3: art = &_gold; break;
        default: return;
    }
    if (!_image) return;
    switch (state) {
        case EChestState::Closed: _image->SetSprite(art->Closed); break;
        case EChestState::Active: _image->SetSprite(art->Active); break;
        case EChestState::Opened: _image->SetSprite(art->Opened); break;
    }
}

void ChestItem::OnButtonClick() {
    // Calls a local copy, because the handler may call Dispose or Load on this chest, which would
    // replace the stored function while it is still running.
    if (OnClick onClick = _onClickCallback) onClick(*this);
}

void ChestItem::Dispose() {
    if (_button && _clickHandle) _button->RemoveListener(*_clickHandle);
    // Clearing the handle makes a repeated Dispose harmless and lets the next Load add its
    // listener again.
    _clickHandle.reset();
    _onClickCallback = nullptr;
    _drops = nullptr;
}

ChestBubble* ChestItem::Bubble() const { return _chestBubble.get(); }

engine::Image* ChestItem::Image() const { return _image.get(); }

void ChestItem::Bind(engine::Binder& binder) {
    binder.Reference("_image", _image);
    binder.Reference("_count", _count);
    binder.Reference("_button", _button);
    binder.Reference("_chestBubble", _chestBubble);
    // Joins the set name and the state into one key, so "_bronze" binds "_bronze.Closed",
    // "_bronze.Active" and "_bronze.Opened".
    const auto art = [&binder](const std::string& name, Chest& chest) {
        binder.Asset(name + ".Closed", chest.Closed);
        binder.Asset(name + ".Active", chest.Active);
        binder.Asset(name + ".Opened", chest.Opened);
    };
    art("_bronze", _bronze);
    art("_silver", _silver);
    art("_gold", _gold);
}

}  // namespace kestrune::ui
