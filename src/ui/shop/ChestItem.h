#pragma once

#include "content/library/QuestWeekLibItem.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class ChestBubble;
class DummyBtn;
class UiFactory;

// One chest of the week's points track: closed below its threshold, active once reached and
// not opened, opened; in bronze, silver or gold by the threshold's type. A tap tells the track,
// which toggles the bubble that previews its contents.
//
// Template fields: "_image", "_count", "_button", "_chestBubble", and per art set ("_bronze",
// "_silver", "_gold") the sprites ".Closed", ".Active", ".Opened".
class ChestItem : public engine::Script {
public:
    enum class EChestState : std::int32_t { Closed = 0, Active = 1, Opened = 2 };
    struct Chest {
        std::shared_ptr<engine::Sprite> Closed;
        std::shared_ptr<engine::Sprite> Active;
        std::shared_ptr<engine::Sprite> Opened;
    };
    using OnClick = std::function<void(ChestItem&)>;

    static void RegisterComponent();
    ~ChestItem() override;

    void Load(const QuestWeekLibItem::PointsDrop& pointsDrop, std::int32_t index,
              EChestState state, OnClick onClickCallback);
    void LoadDrop(const std::vector<DropData>& drop, std::shared_ptr<UiFactory> uiFactory);
    // Type 1 bronze, 2 silver, 3 gold; other types leave the picture as it is.
    void UpdateChestVisual(std::int32_t type, EChestState state);
    void OnButtonClick();
    void Dispose();

    std::int32_t Index() const { return _index; }
    EChestState State() const { return _state; }
    const QuestWeekLibItem::PointsDrop& PointsDrop() const { return _pointsDrop; }
    ChestBubble* Bubble() const;
    engine::Image* Image() const;

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _count;
    engine::Ref<DummyBtn> _button;
    engine::Ref<ChestBubble> _chestBubble;
    Chest _bronze;
    Chest _silver;
    Chest _gold;
    std::int32_t _index = 0;
    EChestState _state = EChestState::Closed;
    OnClick _onClickCallback;
    QuestWeekLibItem::PointsDrop _pointsDrop;
    std::shared_ptr<kestrune::Drops> _drops;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
};

}  // namespace kestrune::ui
