#pragma once

#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseChar.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class FrameRun;
class TextBtn;

// A past switch of a card back to an earlier generation, from the events list: the card
// before and after, each with its age and a look button that opens its picture preview.
// onClose once, when the window has hidden.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_okBtn",
// "_fromImage", "_fromLoader", "_fromLookBtn", "_fromAge", "_toImage", "_toLoader",
// "_toLookBtn", "_toAge", "_frameRun".
class CharacterRevertInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterRevertInfo";

    static void RegisterComponent();

    void Preload(const ResponseChar& from, const ResponseChar& to, Action onClose);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;
    void HideAnimationComplete() override;

private:
    void Look(const std::optional<ResponseChar>& card);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<engine::Image> _fromImage;
    engine::Ref<CharacterLoader> _fromLoader;
    engine::Ref<DummyBtn> _fromLookBtn;
    engine::Ref<engine::Text> _fromAge;
    engine::Ref<engine::Image> _toImage;
    engine::Ref<CharacterLoader> _toLoader;
    engine::Ref<DummyBtn> _toLookBtn;
    engine::Ref<engine::Text> _toAge;
    engine::Ref<FrameRun> _frameRun;

    std::optional<ResponseChar> _responseCharFrom;
    std::optional<ResponseChar> _responseCharTo;
    Action _onClose;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _okHandle = 0;
    BaseBtn::ListenerHandle _fromLookHandle = 0;
    BaseBtn::ListenerHandle _toLookHandle = 0;
};

}  // namespace kestrune::ui
