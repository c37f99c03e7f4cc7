#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/RewardLines.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Prefab;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;
class UiFactory;

// The rewards gathered while the player was away (or by a finished daily quest), with the texts
// of the locale group windows.offlineRewards and the rewards as small items in lines of five.
// Opening it logs the reward event (status "offline") with the place; it closes by its
// buttons, the back key or the dim layer.
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn" (a
// DummyBtn), "_okBtn" (a TextBtn), "_lineDropTemplate" (an inactive line object),
// "_linePlace"; the asset "_dropTemplate" (a UiDrop template).
class RewardWindow : public Window {
public:
    static constexpr const char* TemplateName = "OfflineReward";
    static constexpr int DropsPerLine = 5;

    static void RegisterComponent();

    // `uiFactory` may be null (the items then show no icons); `drops` may be null (no items).
    void Preload(std::shared_ptr<UiFactory> uiFactory, std::shared_ptr<kestrune::Drops> drops,
                 const std::string& place);

    const RewardLines& Rewards() const { return _dropItems; }

    void Load() override;
    void Dispose() override;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<engine::GameObject> _lineDropTemplate;
    engine::Ref<engine::Transform> _linePlace;
    std::shared_ptr<engine::Prefab> _dropTemplate;

    std::shared_ptr<UiFactory> _uiFactory;
    std::shared_ptr<kestrune::Drops> _drops;
    std::string _place;
    RewardLines _dropItems;
    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _okBtnHandle = 0;
};

}  // namespace kestrune::ui
