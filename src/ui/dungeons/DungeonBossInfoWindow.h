#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class BossLibItem;
}

namespace kestrune::ui {

class DummyBtn;
class UiFactory;

// A dungeon boss's title, description and animated figure (drawn above the window). A tap
// anywhere runs onClose (when set), then the window hides.
//
// Template fields: those of Window; the references "_title", "_description", "_tapText",
// "_button" (the full-window tap area), "_bossPlace".
class DungeonBossInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonBossInfo";
    // How many sorting steps the boss figure is drawn above its own.
    static constexpr int BossLayer = 10;

    static void RegisterComponent();

    void Preload(std::int32_t bossId, std::shared_ptr<UiFactory> uiFactory, Action onClose);
    // The texts; the boss figure loads without being waited for.
    void Load() override;
    // The boss bundle's "Boss" template under the place; a failed load leaves it empty.
    tasks::Task<void> LoadBossContent(std::shared_ptr<BossLibItem> boss);
    void OnClick();
    // The back key, the dim layer and a downward swipe are the tap.
    void GoBack() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _tapText;
    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::Transform> _bossPlace;
    std::int32_t _bossId = 0;
    std::shared_ptr<UiFactory> _uiFactory;
    Action _onClose;
    std::optional<BaseBtn::ListenerHandle> _click;
    std::optional<tasks::Task<void>> _bossLoad;
};

}  // namespace kestrune::ui
