#pragma once

#include "player/IShareSheet.h"

#include <memory>

namespace kestrune {

class AppContent;

// The share as the application's scene content carries it: its share canvas, share content and
// share camera, and the screenshot share over that camera.
class AppShareSheet final : public IShareSheet {
public:
    explicit AppShareSheet(std::shared_ptr<AppContent> appContent);

    engine::Transform* ShareParent() const override;
    void SetShareContentActive(bool active) override;
    void NativeShareWithScreenshot(
        const std::string& title, const std::string& message,
        std::function<void(std::shared_ptr<engine::Texture2D>)> onTextureCreate,
        std::function<void(const std::string&)> onDone) override;

private:
    std::shared_ptr<AppContent> _appContent;
};

}  // namespace kestrune
