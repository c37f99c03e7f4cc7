/*
 * Gives the card windows one way to reach the locale texts, word an age and load a card picture
 * behind a spinner. Load only starts the work: its end is reported through the completion and
 * failure handlers, which both stop the spinner.
 */
#include "ui/collection/CardWindowPicture.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/ui/Image.h"
#include "ui/cards/CharacterLoader.h"

#include <fmt/format.h>

namespace kestrune::ui {

const LocaleLibData* CardWindowPicture::Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

std::string CardWindowPicture::AgeText(int age) {
    const LocaleLibData* locale = Locale();
    // Without loaded texts the word is empty but the space stays, so an age of 7 gives " 7".
    return fmt::format("{} {}", locale != nullptr ? locale->shared.age : "", age);
}

void CardWindowPicture::Load(CharacterLoader& loader, const engine::Ref<engine::Image>& image,
                             const std::string& imageUrl) {
    loader.Abort();
    loader.Play();
    if (imageUrl.empty()) return;
    // The load may end after the window has gone, so the handlers hold a checked reference, not
    // the loader itself.
    const engine::Ref<CharacterLoader> spinner(&loader);
    const auto stop = [spinner] {
        if (CharacterLoader* live = spinner.get()) live->Stop();
    };
    caching::FileCacheLayer::Create(caching::CacheContainer::Player)
        ->Fetch(imageUrl)
        .ApplyTo(image)
        .OnComplete(stop)
        .OnFailed(stop)
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
}

}  // namespace kestrune::ui
