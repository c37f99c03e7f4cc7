#pragma once

#include "platform/engine/core/Ref.h"
#include "server/responses/ResponseChar.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/MutationCardPictures.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class IMutationWindows;
class TextBtn;
class UiFactory;

namespace mutation {
class SlotItem;
}

// A finished mutation from the events list: the card before and after, as the server sent
// them, with the modifiers of the new generation. onClose (may be null) runs once, when the
// window has hidden, whichever way it was closed.
//
// Template fields: those of Window and MutationCardPictures; the references "_closeBtn",
// "_title", "_description", "_okBtn", "_mutagentsTitle", "_slotTemplate", "_mutagentsContent".
class CharacterMutationInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterMutationInfo";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, const ResponseChar& from,
                 const ResponseChar& to, Action onClose, std::shared_ptr<IMutationWindows> windows);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void HideAnimationComplete() override;

private:
    void OnLook(const std::optional<ResponseChar>& record);

    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _okBtn;
    engine::Ref<engine::Text> _mutagentsTitle;
    engine::Ref<mutation::SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _mutagentsContent;
    MutationCardPictures _pictures;

    std::shared_ptr<UiFactory> _uiFactory;
    std::optional<ResponseChar> _responseCharFrom;
    std::optional<ResponseChar> _responseCharTo;
    Action _onClose;
    std::shared_ptr<IMutationWindows> _windows;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
