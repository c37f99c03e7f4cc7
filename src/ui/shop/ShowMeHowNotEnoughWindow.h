#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"
#include "ui/shop/ShowMeHowNotEnoughType.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class DummyBtn;
class ScreensManager;
class TextBtn;

// Tells the player why a show-me-how quest cannot start and offers the way out that fits what
// is missing: the shop's coins section and the bets (no coins), the shop and the quests (no
// modifiers), or an acknowledgement (no free cards, no energy). Any other type keeps the
// template's texts and shows only the close button. Opening logs the pop-up event "open" with
// the place None, every Hide one "close". Template "ShowMeHowNotEnough".
//
// Template fields: those of the window, "_title", "_description" (labels), "_closeBtn" (a
// DummyBtn), "_shopBtn", "_betBtn", "_questBtn", "_okBtn" (TextBtns).
class ShowMeHowNotEnoughWindow final : public Window {
public:
    static constexpr const char* TemplateName = "ShowMeHowNotEnough";

    static void RegisterComponent();

    void Preload(ScreensManager* screensManager, ShowMeHowNotEnoughType type, Action onShopClick);
    void Load() override;
    void Hide(Action onDone) override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetButtons();
    void SetText();
    void OnShopBtnClick();
    void OnBetBtnClick();
    void OnQuestBtnClick();
    void OnOkBtnClick();
    void OnCloseBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _shopBtn;
    engine::Ref<TextBtn> _betBtn;
    engine::Ref<TextBtn> _questBtn;
    engine::Ref<TextBtn> _okBtn;
    ScreensManager* _screensManager = nullptr;
    Action _onShopClick;
    ShowMeHowNotEnoughType _type = ShowMeHowNotEnoughType::None;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _shopHandle = 0;
    BaseBtn::ListenerHandle _betHandle = 0;
    BaseBtn::ListenerHandle _questHandle = 0;
    BaseBtn::ListenerHandle _okHandle = 0;
};

}  // namespace kestrune::ui
