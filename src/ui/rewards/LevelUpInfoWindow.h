#pragma once

#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseEvent.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/rewards/LevelRewardRows.h"

#include <memory>

namespace engine {
class Prefab;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// A read-only view of a past user level-up: the level and the rows of what it brought; no
// reward. onClose when it has gone.
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn",
// "_okBtn", "_titleLevelUp", "_rewardContent", "_titleReward"; those of
// LevelRewardRows::Templates.
class LevelUpInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "LevelUpInfo";

    using Chest = LevelRewardRows::Chest;

    static void RegisterComponent();

    void Preload(const ResponseEvent& responseEvent, Action onClose);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void HideAnimationComplete() override;

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<engine::Text> _titleLevelUp;
    engine::Ref<engine::RectTransform> _rewardContent;
    engine::Ref<engine::Text> _titleReward;
    // The reward rows' template and icons.
    LevelRewardRows::Templates _rewardRows;

    ResponseEvent _responseEvent;
    Action _onClose;
    std::shared_ptr<kestrune::Drops> _drops;

    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _okBtnHandle = 0;
};

}  // namespace kestrune::ui
