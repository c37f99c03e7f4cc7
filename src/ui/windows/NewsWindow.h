#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune {
class GameController;
class NewsLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class TextBtn;

// One news record of the game library: its picture, popup title and text. It fills itself in
// Preload. When asked, it reports the news as seen once its show animation is over, so a news
// closed while it appears is not marked. Its buttons, the back key and the dim layer run the
// callback after the window has gone.
//
// Template fields: those of the window, "_imageNews" (an image), "_title", "_description"
// (labels), "_closeBtn" (a DummyBtn), "_okBtn" (a TextBtn).
class NewsWindow : public Window {
public:
    static void RegisterComponent();

    void Preload(kestrune::GameController* gameController,
                 std::shared_ptr<const kestrune::NewsLibItem> newsLibItem,
                 bool isNeedRequestComplete, Action onClose);
    void GoBack() override { OnCloseBtnClick(); }
    void Bind(engine::Binder& binder) override;

    // The description as shown: the text with every "{X}" removed.
    static std::string WithoutMarks(const std::string& text);

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;

private:
    void SetText(const std::string& title, const std::string& description);
    void LoadingImage(const std::string& url);
    void OnCloseBtnClick();

    engine::Ref<engine::Image> _imageNews;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _okBtn;
    kestrune::GameController* _gameController = nullptr;
    bool _isNeedNewCompleteRequest = false;
    std::shared_ptr<const kestrune::NewsLibItem> _newsLibItem;
    Action _onClose;
    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _okHandle = 0;
};

}  // namespace kestrune::ui
