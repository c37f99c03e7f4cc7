/*
 * Fills a popup from one news record and closes it through a single path. Preload stores the
 * record, the controller and the close callback in members, and the later steps read them from
 * there. ShowAnimationComplete sends the record's id, while OnCloseBtnClick hands the stored
 * callback to Hide.
 */
#include "ui/windows/NewsWindow.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/NewsLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/GameController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/WindowPicture.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune::ui {

void NewsWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<NewsWindow>("NewsWindow");
}

void NewsWindow::Preload(kestrune::GameController* gameController,
                         std::shared_ptr<const kestrune::NewsLibItem> newsLibItem,
                         bool isNeedRequestComplete, Action onClose) {
    // Tested before any member changes, so a rejected call leaves the window as it was. The lines
    // below dereference the record freely.
    if (!newsLibItem) throw std::invalid_argument("NewsWindow: no news");
    _gameController = gameController;
    _newsLibItem = std::move(newsLibItem);
    _isNeedNewCompleteRequest = isNeedRequestComplete;
    SetText(_newsLibItem->titlePopup, _newsLibItem->text);
    // Without locale data the button keeps the label it already has.
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _okBtn->SetText(locale->windows.news.okBtn);
    }
    LoadingImage(_newsLibItem->newsImage);
    _onClose = std::move(onClose);
}

// Copies the stretches between marks in one pass: "a{X}b{X}" yields "a", then "b", then an empty
// rest, so "ab". Text joined by a removal is not searched again, so "{{X}X}" comes out as "{X}".
std::string NewsWindow::WithoutMarks(const std::string& text) {
    static constexpr std::string_view kMark = "{X}";
    std::string shown;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type at = text.find(kMark, start);
        if (at == std::string::npos) return shown + text.substr(start);
        shown += text.substr(start, at - start);
        start = at + kMark.size();
    }
}

void NewsWindow::SetText(const std::string& title, const std::string& description) {
    _title->SetText(title);
    _description->SetText(WithoutMarks(description));
}

void NewsWindow::LoadingImage(const std::string& url) {
    WindowPicture::Load(_imageNews, url, nullptr);
}

void NewsWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_imageNews", _imageNews);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
}

void NewsWindow::AttachListeners() {
    // The handlers capture a bare this, so DetachListeners has to remove them, by these handles,
    // while the window still exists.
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
    _okHandle = _okBtn->AddListener([this] { OnCloseBtnClick(); });
}

void NewsWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _okBtn->RemoveListener(_okHandle);
}

void NewsWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    // The flag starts out false and is set only after Preload has stored a record, so the id below
    // is never read from a null pointer.
    if (!_isNeedNewCompleteRequest || _gameController == nullptr) return;
    _gameController->NewsComplete(std::vector<std::int32_t>{_newsLibItem->id}, nullptr);
}

void NewsWindow::OnCloseBtnClick() { Hide(_onClose); }

}  // namespace kestrune::ui
