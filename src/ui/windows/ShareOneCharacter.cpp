/*
 * Puts one card's picture on the share layout and starts the ShareBase flow when that picture is
 * in. Control runs from Preload, which stores the path and passes the rest to the base, through
 * Load to OnLoadImageComplete, and after the base's delay to CallNativeShareWithScreenshot, which
 * supplies the texts and the link.
 */
#include "ui/windows/ShareOneCharacter.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {

void ShareOneCharacter::RegisterComponent() {
    engine::ComponentRegistry::Register<ShareOneCharacter>("ShareOneCharacter");
}

void ShareOneCharacter::Preload(const std::string& imageUrl,
                                std::shared_ptr<kestrune::Drops> drops,
                                kestrune::ShareController* shareController, Done onDone) {
    _imageUrl = imageUrl;
    // The drops and the completion are moved on, so neither parameter may be used after this call.
    PreloadShare(std::move(drops), shareController, std::move(onDone));
}

void ShareOneCharacter::Load() {
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.shareOneCharacter.title);
    }
    // Captured in place of this, so a picture that arrives after the window is gone does nothing.
    const engine::Ref<ShareOneCharacter> self(this);
    WindowPicture::Load(_imageCharacter, _imageUrl, [self] {
        if (ShareOneCharacter* window = self.get()) window->OnLoadImageComplete();
    });
}

void ShareOneCharacter::Bind(engine::Binder& binder) {
    ShareBase::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_imageCharacter", _imageCharacter);
}

void ShareOneCharacter::OnLoadImageComplete() {
    // The share itself is asked for by the base after its delay; disposing the window in between
    // cancels it.
    StartShareAfterDelay("ShareOneCharacter :: OnLoadImageComplete");
}

void ShareOneCharacter::CallNativeShareWithScreenshot() {
    // Looked up when the share starts, so the current locale applies even if it changed since
    // Load. Either source may be missing without holding back the share.
    const LocaleLibData* locale = WindowPicture::Locale();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    // This share carries the confrontation link, as the two-card share carries the other one.
    CallNativeShare(locale != nullptr ? locale->windows.shareOneCharacter.share.title : "",
                    locale != nullptr ? locale->windows.shareOneCharacter.share.message : "",
                    client != nullptr ? client->shareConfrontationUrl : "");
}

}  // namespace kestrune::ui
