#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "player/LocalData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/collection/MutationCardPictures.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class CharactersController;
}

namespace kestrune::ui {

class IMutationGameController;
class IMutationWindows;
class PriceBtn;
class ScreensManager;
class UiFactory;

namespace mutation {
class SlotItem;
}

// Asks the player to pay for returning a card to its previous generation: the new picture on
// the left, the previous one on the right, the modifiers of the current generation marked lost,
// and an OK button with the revert price. OK pays and opens the last confirmation, whose OK
// runs onApply and closes this window too. Leaving for the shop from a not-enough window closes
// this window and then runs onClose.
//
// Template fields: those of Window and MutationCardPictures; the references "_title",
// "_description", "_okBtn", "_slotsTitle", "_slotTemplate", "_slotsContent".
class CharacterRollbackConfirmWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterRollbackConfirm";

    static void RegisterComponent();

    void Preload(std::shared_ptr<UiFactory> uiFactory, CharactersController* charactersController,
                 const CharactersData::Character& card, Action onApply,
                 std::shared_ptr<IMutationGameController> gameController,
                 std::shared_ptr<IMutationWindows> windows, ScreensManager* screensManager,
                 Action onClose);

    void Load() override;
    void Dispose() override;
    void OnSwipe(Swipe direction) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnOkClick();
    void OnApply();
    void OnLook(bool right);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<PriceBtn> _okBtn;
    engine::Ref<engine::Text> _slotsTitle;
    engine::Ref<mutation::SlotItem> _slotTemplate;
    engine::Ref<engine::Transform> _slotsContent;
    MutationCardPictures _pictures;

    CharactersController* _charactersController = nullptr;
    std::shared_ptr<IMutationGameController> _gameController;
    std::shared_ptr<IMutationWindows> _windows;
    ScreensManager* _screensManager = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    CharactersData::Character _character;
    CharactersLocalData::Character _characterLocal;
    Action _onApplyCallback;
    Price _revertPrice;
    Action _onClose;
    std::vector<std::pair<engine::Ref<BaseBtn>, BaseBtn::ListenerHandle>> _listeners;
};

}  // namespace kestrune::ui
