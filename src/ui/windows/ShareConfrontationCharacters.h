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

// The share picture of a battle: the title and both cards' pictures on the share layout. The
// share starts 0.5 s after the right picture is in, whatever the left one does.
//
// Template fields: those of the window, "_title" (a label), "_imageCharacterLeft",
// "_imageCharacterRight" (images).
class ShareConfrontationCharacters : public ShareBase {
public:
    static void RegisterComponent();

    void Preload(const std::string& imageUrlLeft, const std::string& imageUrlRight,
                 std::shared_ptr<kestrune::Drops> drops,
                 kestrune::ShareController* shareController, Done onDone);
    void Load() override;
    void Bind(engine::Binder& binder) override;

protected:
    void CallNativeShareWithScreenshot() override;

private:
    void OnLoadImageComplete();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _imageCharacterLeft;
    engine::Ref<engine::Image> _imageCharacterRight;
    std::string _imageUrlLeft;
    std::string _imageUrlRight;
};

}  // namespace kestrune::ui
