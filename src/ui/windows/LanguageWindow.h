#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <functional>
#include <map>
#include <string>

namespace engine {
class GridLayoutGroup;
class Text;
}  // namespace engine

namespace kestrune::ui {

class DummyBtn;
class LanguageBtn;

// The languages that the client settings offer, one button each in list order (a key listed
// twice gets one). Another language asks for confirmation; OK closes this window and then
// hands the key to the change callback; cancel only closes the confirmation.
//
// Template fields: the base's, "_title", "_buildVersion", "_gridLayoutGroup" (where the buttons
// go), "_languageBtn" (the template of one button), "_closeBtn".
class LanguageWindow : public Window {
public:
    using ChangeLangCallback = std::function<void(const std::string&)>;

    static void RegisterComponent();

    void Preload(ChangeLangCallback changeLangCallback);

    void Load() override;
    void OnLangBtnClick(const std::string& lang);

    const std::map<std::string, engine::Ref<LanguageBtn>>& Buttons() const { return _buttons; }

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void OnCloseBtnClick();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _buildVersion;
    engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
    engine::Ref<LanguageBtn> _languageBtn;
    engine::Ref<DummyBtn> _closeBtn;
    std::map<std::string, engine::Ref<LanguageBtn>> _buttons;
    ChangeLangCallback _changeLangCallback;
    BaseBtn::ListenerHandle _closeHandle = 0;
};

}  // namespace kestrune::ui
