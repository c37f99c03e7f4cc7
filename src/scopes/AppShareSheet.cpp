/*
 * Gives the share feature access to the scene content's share objects and passes screenshot shares
 * on to ShareUtils. Scene content may be absent: the parent is then null and switching the share
 * content does nothing.
 */
#include "scopes/AppShareSheet.h"

#include "app/ShareUtils.h"
#include "ui/framework/AppContent.h"

#include <utility>

namespace kestrune {

AppShareSheet::AppShareSheet(std::shared_ptr<AppContent> appContent)
    : _appContent(std::move(appContent)) {}

engine::Transform* AppShareSheet::ShareParent() const {
    return _appContent ? _appContent->ShareParent() : nullptr;
}

void AppShareSheet::SetShareContentActive(bool active) {
    if (_appContent && _appContent->ShareContent() != nullptr)
        _appContent->ShareContent()->SetActive(active);
}

void AppShareSheet::NativeShareWithScreenshot(
    const std::string& title, const std::string& message,
    std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
    std::function<void(const std::string&)> onDone) {
    // Without scene content the call is still made, with a null camera; both callbacks are handed
    // over to ShareUtils.
    ShareUtils::NativeShareWithScreenshot(title, message,
                                          _appContent ? _appContent->ShareCamera() : nullptr,
                                          std::move(onTextureCreate), std::move(onDone));
}

}  // namespace kestrune
