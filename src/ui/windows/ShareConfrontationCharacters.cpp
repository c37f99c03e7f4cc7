/*
 * Composes the two-card share picture and feeds it into the ShareBase flow. Preload only stores
 * the picture paths and hands the rest to PreloadShare, so it has to run before Load, which starts
 * both pictures. The right picture's completion leads to OnLoadImageComplete and the base's delay,
 * after which the base calls CallNativeShareWithScreenshot for the texts and the link.
 */
#include "ui/windows/ShareConfrontationCharacters.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/windows/WindowPicture.h"

#include <utility>

namespace kestrune::ui {

void ShareConfrontationCharacters::RegisterComponent() {
    engine::ComponentRegistry::Register<ShareConfrontationCharacters>(
        "ShareConfrontationCharacters");
}

void ShareConfrontationCharacters::Preload(const std::string& imageUrlLeft,
                                           const std::string& imageUrlRight,
                                           std::shared_ptr<kestrune::Drops> drops,
                                           kestrune::ShareController* shareController,
                                           Done onDone) {
    _imageUrlLeft = imageUrlLeft;
    _imageUrlRight = imageUrlRight;
    PreloadShare(std::move(drops), shareController, std::move(onDone));
}

void ShareConfrontationCharacters::Load() {
    // Without a locale the title keeps the text it had, and the pictures load all the same.
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.shareConfrontation.title);
    }
    // No completion is passed here, so this picture cannot hold the share back: with the right one
    // in after 0.2 s, the share is asked for at 0.7 s even if this one is still loading.
    WindowPicture::Load(_imageCharacterLeft, _imageUrlLeft, nullptr);
    // The picture can arrive after the window is gone; the reference then gives null and no delay
    // starts.
    const engine::Ref<ShareConfrontationCharacters> self(this);
    WindowPicture::Load(_imageCharacterRight, _imageUrlRight, [self] {
        if (ShareConfrontationCharacters* window = self.get()) window->OnLoadImageComplete();
    });
}

void ShareConfrontationCharacters::Bind(engine::Binder& binder) {
    ShareBase::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_imageCharacterLeft", _imageCharacterLeft);
    binder.Reference("_imageCharacterRight", _imageCharacterRight);
}

void ShareConfrontationCharacters::OnLoadImageComplete() {
    // If the right picture completed twice, the base would kill the first delay and count from the
    // second.
    StartShareAfterDelay("ShareConfrontationCharacters :: OnLoadImageComplete");
}

void ShareConfrontationCharacters::CallNativeShareWithScreenshot() {
    // Texts and link are read at the moment of sharing, not in Load. Locale and client settings
    // are tested separately, so a missing locale does not keep the link out, nor the other way
    // round.
    const LocaleLibData* locale = WindowPicture::Locale();
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    // This share carries the one-card link, as the one-card share carries the other one.
    CallNativeShare(locale != nullptr ? locale->windows.shareConfrontation.share.title : "",
                    locale != nullptr ? locale->windows.shareConfrontation.share.message : "",
                    client != nullptr ? client->shareOneUrl : "");
}

}  // namespace kestrune::ui
