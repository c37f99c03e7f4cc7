#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "player/LocalData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/MutationCardPictures.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Text;
}

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {

class DummyBtn;
class IMutationWindows;
class TextBtn;

// The last confirmation of a revert: the current picture on the left, the previous one on the
// right. OK runs onApply and closes; cancel and close only close.
//
// Template fields: those of Window and MutationCardPictures; the references "_closeBtn",
// "_title", "_description", "_cancelBtn", "_okBtn".
class CharacterMutationCancelWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterMutationCancel";

    static void RegisterComponent();

    // A missing card is allowed: the pictures stay empty.
    void Preload(CharactersController* charactersController, const CharactersData::Character* card,
                 Action onApply, std::shared_ptr<IMutationWindows> windows);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnLook(bool right);

    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _cancelBtn;
    engine::Ref<TextBtn> _okBtn;
    MutationCardPictures _pictures;

    CharactersController* _charactersController = nullptr;
    std::optional<CharactersData::Character> _character;
    std::optional<CharactersLocalData::Character> _characterLocal;
    Action _onApplyCallback;
    std::shared_ptr<IMutationWindows> _windows;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
