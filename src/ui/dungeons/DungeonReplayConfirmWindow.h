#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class PriceBtn;
class UiFactory;

// Confirms the paid replay of a lost boss: the boss's icon and the replay's price. Close hides
// the window, then runs the cancel callback; OK hides it, then runs the OK callback.
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn",
// "_okBtn" (a PriceBtn), "_bossImage".
class DungeonReplayConfirmWindow : public Window {
public:
    static constexpr const char* TemplateName = "DungeonReplayConfirm";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, std::int32_t dungeonId, std::int32_t bossId,
                 Action okCallback, Action cancelCallback, bool isExitWindow);
    void Hide(Action onDone) override;
    // A close without a choice is the close button: the cancel callback runs.
    void GoBack() override;
    // The replay offer's price on the OK button.
    void SetPrice();
    void OnOkBtnClick();
    void OnCloseBtnClick();

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    tasks::Task<void> LoadBossAvatar(std::int32_t dungeonId, std::int32_t bossId);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<PriceBtn> _okBtn;
    engine::Ref<engine::Image> _bossImage;
    std::shared_ptr<UiFactory> _uiFactory;
    Action _okCallback;
    Action _cancelCallback;
    bool _isExitWindow = false;
    std::optional<tasks::Task<void>> _avatarLoad;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
