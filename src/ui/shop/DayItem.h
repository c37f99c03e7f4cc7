#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "player/DailyQuestData.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class DailyQuestsController;
class FixedQuestsController;
}  // namespace kestrune

namespace kestrune::ui {

class DayBubble;

// A tab of the quests page: a day of the week (its "_order", 1 to 7) or the favourite tab of
// the fixed quests (order 0). Selected, normal or disabled (locked, with the time until the
// day opens in its bubble); a "new" label while it holds quests ready to claim.
//
// Template fields: "_order", "_title", "_button", "_bg", "_normalSprite", "_selectedSprite",
// "_disabledSprite", "_selectedLine", "_selectedArrow", "_normalTextColor",
// "_selectedTextColor", "_disabledTextColor", "_lock", "_newLabel", "_dayBubble" (optional).
class DayItem : public engine::Script {
public:
    using OnClick = std::function<void(std::int32_t)>;

    static void RegisterComponent();
    ~DayItem() override;

    // A day tab.
    void Load(const DailyQuestData::Day& dayData, OnClick onClick,
              DailyQuestsController* dailyQuestsController);
    // The favourite tab.
    void Load(OnClick onClick, FixedQuestsController* fixedQuestsController);

    void SetSelectedState();
    void SetNormalState();
    void SetDisabledState();
    // The click callback with the order; a disabled day tab then toggles its bubble.
    void OnBtnClick();
    void ShowBubble();
    void OnDailyQuestsDataChangedHandler();
    void OnFixedQuestsDataChangedHandler();
    // Removes the button listener and the model subscriptions.
    void Clear();

    std::int32_t Order() const { return _order; }
    bool IsDisable() const { return _isDisable; }
    bool NewLabelShown() const;
    bool LockShown() const;
    DayBubble* Bubble() const;

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void ListenButton();

    std::int32_t _order = 0;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _bg;
    std::shared_ptr<engine::Sprite> _normalSprite;
    std::shared_ptr<engine::Sprite> _selectedSprite;
    std::shared_ptr<engine::Sprite> _disabledSprite;
    engine::Ref<engine::GameObject> _selectedLine;
    engine::Ref<engine::GameObject> _selectedArrow;
    engine::Color _normalTextColor = engine::Color::white();
    engine::Color _selectedTextColor = engine::Color::white();
    engine::Color _disabledTextColor = engine::Color::white();
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::GameObject> _newLabel;
    engine::Ref<DayBubble> _dayBubble;
    DailyQuestData::Day _dayData;
    OnClick _onClick;
    DailyQuestsController* _dailyQuestsController = nullptr;
    FixedQuestsController* _fixedQuestsController = nullptr;
    bool _isDisable = false;
    std::optional<std::uint64_t> _clickHandle;
    vornhald::Subscription _changed;
};

}  // namespace kestrune::ui
