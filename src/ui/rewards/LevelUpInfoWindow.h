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
// Template fields: those of Window and of LevelRewardRows::Page; the reference "_titleReward".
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
    LevelRewardRows::Page _page;
    engine::Ref<engine::Text> _titleReward;

    ResponseEvent _responseEvent;
    Action _onClose;
    std::shared_ptr<kestrune::Drops> _drops;
};

}  // namespace kestrune::ui
