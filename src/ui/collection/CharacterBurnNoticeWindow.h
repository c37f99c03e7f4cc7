#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune {
class LocaleLibData;
}

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class ScreensManager;
class TextBtn;

// What the burning card's warning and its burned notice share: a title, a description, the
// card's picture behind its spinner, and a close and a collection button that both close the
// window and show the collection's cards.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_collectionBtn",
// "_characterImage", "_characterLoader".
class CharacterBurnNoticeWindow : public Window {
public:
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void SetScreensManager(ScreensManager* screensManager) { _screensManager = screensManager; }
    // The card's picture; an empty key loads nothing and leaves the spinner playing.
    void ShowPicture(const std::string& imageUrl);
    // The title and description, and the collection button's text.
    void ShowTexts(const LocaleLibData& locale, const std::string& title,
                   const std::string& description);

    void AttachListeners() override;
    void DetachListeners() override;

private:
    void HideToCollection();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _collectionBtn;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLoader> _characterLoader;

    ScreensManager* _screensManager = nullptr;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _collectionHandle = 0;
};

}  // namespace kestrune::ui
