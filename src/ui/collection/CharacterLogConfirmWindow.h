#pragma once

#include "content/drops/Price.h"
#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "server/responses/ResponseGeneration.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <optional>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class FrameRun;
class ICardGameController;
class INotEnoughWindows;
class PriceBtn;
class ScreensManager;
class TextBtn;
class UiFactory;

// Confirms the paid switch of a card back to one of its earlier generations: the current
// picture and the chosen one inside running frame glows, and an OK button with the switch
// price of the client settings. OK is locked from the first tap until the window hides; a
// price the player cannot pay opens the matching not-enough window, whose shop button closes
// this one. After a successful switch the card's information page opens and the window hides;
// a refused switch leaves it open (its price stays paid, as every paid request does).
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_backBtn",
// "_okBtn", "_fromImage", "_fromLoader", "_toImage", "_toLoader", "_frameRun".
class CharacterLogConfirmWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterLogConfirm";

    static void RegisterComponent();

    void Preload(const CharactersData::Character* character,
                 const std::optional<ResponseGeneration>& generation,
                 std::shared_ptr<ICardGameController> gameController,
                 ScreensManager* screensManager, std::shared_ptr<UiFactory> uiFactory,
                 INotEnoughWindows* notEnoughWindows);

    void Load() override;
    void Hide(Action onDone) override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void AnimateHide(Action onDone) override;

private:
    void OnOkClick();
    void SendSwitch();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _backBtn;
    engine::Ref<PriceBtn> _okBtn;
    engine::Ref<engine::Image> _fromImage;
    engine::Ref<CharacterLoader> _fromLoader;
    engine::Ref<engine::Image> _toImage;
    engine::Ref<CharacterLoader> _toLoader;
    engine::Ref<FrameRun> _frameRun;

    std::optional<CharactersData::Character> _character;
    std::optional<ResponseGeneration> _generation;
    std::shared_ptr<ICardGameController> _gameController;
    ScreensManager* _screensManager = nullptr;
    std::shared_ptr<UiFactory> _uiFactory;
    INotEnoughWindows* _notEnoughWindows = nullptr;
    Price _revertPrice;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _backHandle = 0;
    BaseBtn::ListenerHandle _okHandle = 0;
};

}  // namespace kestrune::ui
