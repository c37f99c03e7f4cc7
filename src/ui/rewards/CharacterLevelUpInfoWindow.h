#pragma once

#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseChar.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class TextBtn;

// A card's level-up, opened from an event row with the event's first card: the card's picture
// (behind a spinner) and a text with its new level and its name, the name from the card's
// content record in the player's language when that arrives; the look button opens the card's
// preview. onClose when it has gone.
//
// Template fields: those of Window; the references "_title", "_description", "_closeBtn",
// "_okBtn", "_lookBtn", "_characterImage", "_characterLoader".
class CharacterLevelUpInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterLevelUpInfo";

    static void RegisterComponent();

    void Preload(const ResponseChar& responseChar, Action onClose);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void HideAnimationComplete() override;

private:
    void SetText();
    void OnNameLoaded(const std::optional<std::string>& name);
    // The card's preview, above this window.
    void OnLookClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<DummyBtn> _lookBtn;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLoader> _characterLoader;

    std::optional<ResponseChar> _responseChar;
    Action _onClose;

    BaseBtn::ListenerHandle _closeBtnHandle = 0;
    BaseBtn::ListenerHandle _okBtnHandle = 0;
    BaseBtn::ListenerHandle _lookBtnHandle = 0;
};

}  // namespace kestrune::ui
