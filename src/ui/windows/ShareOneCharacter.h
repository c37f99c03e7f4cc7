#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/windows/ShareBase.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

// The share picture of one card: the title and the card's picture on the share layout. The
// share starts 0.5 s after the picture is in; a picture that does not load never shares.
//
// Template fields: those of the window, "_title" (a label), "_imageCharacter" (an image).
class ShareOneCharacter : public ShareBase {
public:
    static void RegisterComponent();

    // `imageUrl` is the card picture's path in the file cache.
    void Preload(const std::string& imageUrl, std::shared_ptr<kestrune::Drops> drops,
                 kestrune::ShareController* shareController, Done onDone);
    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void CallNativeShareWithScreenshot() override;

private:
    void OnLoadImageComplete();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _imageCharacter;
    std::string _imageUrl;
};

}  // namespace kestrune::ui
