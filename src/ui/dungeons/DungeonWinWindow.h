#pragma once

#include "content/drops/Drops.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardSummary.h"
#include "ui/rewards/SmallRewardRows.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class UiFactory;

// A beaten boss: the title pops in over the boss's rewards. A tap anywhere (once) hides the
// title and the rewards together; when the title has gone onClose runs (when set), then the
// window hides.
//
// Template fields: those of Window and SmallRewardRows; the references "_title",
// "_titleRect", "_tapText", "_button" (the full-window tap area).
class DungeonWinWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonWin";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, Action onClose, Drops drops,
                 std::string place);
    void Load() override;
    void OnClick();
    // The back key, the dim layer and a downward swipe are the tap, while it is awaited.
    void GoBack() override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::RectTransform> _titleRect;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<DummyBtn> _button;
    SmallRewardRows _rows;
    RewardSummary _summary{"DungeonWinWindow"};
    std::shared_ptr<UiFactory> _uiFactory;
    Drops _drops;
    Action _onClose;
    std::optional<BaseBtn::ListenerHandle> _click;
};

}  // namespace kestrune::ui
