#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardSummary.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Binder;
class Button;
class LayoutGroup;
class Prefab;
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class UiFactory;

// The rewards the player receives without a chest: the drops of the events that completed while
// the player was away ("auto") and the weekly quests the server settled together
// ("daily_quest"). A title that pops in, one small item per reward in the row of its kind
// (currencies, modifiers, cards), a hint to tap; a tap anywhere hides the title and the items
// and, once the items have gone, the window. Opening it logs the reward event (status
// "offline") with the place; the back key and the dim layer close it too.
//
// Template fields: those of Window; the references "_title", "_description", "_tapText",
// "_titleRect", "_button" (the full-window tap area, an engine Button), "_cardsLayoutGroup",
// "_currencyLayoutGroup", "_modifiersLayoutGroup"; the small item templates
// "_dropSmallCurrency1", "_dropSmallCurrency2", "_dropSmallEnergy", "_dropSmallUserXP",
// "_dropSmallCard", "_dropSmallModifier".
class RewardWindow : public Window {
public:
    static constexpr const char* TemplateName = "OfflineReward";

    static void RegisterComponent();

    // `uiFactory` may be null (the items then show no icons); `drops` may be null (no items).
    void Preload(std::shared_ptr<UiFactory> uiFactory, std::shared_ptr<kestrune::Drops> drops,
                 const std::string& place);

    // The small items shown, in the order they were made.
    const RewardSummary& Summary() const { return _summary; }

    void Load() override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnClick();
    void LoadDrops();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::LayoutGroup> _cardsLayoutGroup;
    engine::Ref<engine::LayoutGroup> _currencyLayoutGroup;
    engine::Ref<engine::LayoutGroup> _modifiersLayoutGroup;
    std::shared_ptr<engine::Prefab> _dropSmallCurrency1;
    std::shared_ptr<engine::Prefab> _dropSmallCurrency2;
    std::shared_ptr<engine::Prefab> _dropSmallEnergy;
    std::shared_ptr<engine::Prefab> _dropSmallUserXP;
    std::shared_ptr<engine::Prefab> _dropSmallCard;
    std::shared_ptr<engine::Prefab> _dropSmallModifier;

    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::Drops> _drops;
    RewardSummary _summary{"RewardWindow"};
    std::uint64_t _buttonHandle = 0;
    bool _closing = false;
};

}  // namespace kestrune::ui
