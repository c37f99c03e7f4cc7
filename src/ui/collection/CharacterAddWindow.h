#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class IconTextBtn;
class ScreensManager;

// Opened by an empty slot of the card grid: the ways to get cards. The shop button closes the
// window and opens the shop, the rewards button closes it and opens the daily quests.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_shopBtn",
// "_rewardsBtn".
class CharacterAddWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterAdd";

    static void RegisterComponent();

    void Preload(ScreensManager* screensManager);

    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnShopClick();
    void OnRewardsClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<IconTextBtn> _shopBtn;
    engine::Ref<IconTextBtn> _rewardsBtn;

    ScreensManager* _screensManager = nullptr;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _shopHandle = 0;
    BaseBtn::ListenerHandle _rewardsHandle = 0;
};

}  // namespace kestrune::ui
