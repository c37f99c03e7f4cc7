/*
 * Gives card views one shared way to fill a tile with a cached picture, a spinner and an age line.
 */
#include "ui/rewards/CardPicture.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/CharacterLoader.h"

#include <fmt/format.h>

namespace kestrune::ui {

void CardPicture::Load(CharacterLoader& loader, const engine::Ref<engine::Image>& image,
                       engine::Text& ageLabel, const std::string& imageUrl, std::int32_t age) {
    loader.Abort();
    loader.Play();
    // The load may end after the loader is gone, so the callbacks hold a Ref and stop does nothing
    // once it reads null.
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

    LocaleLibrary* locale = LocaleLibrary::Instance();
    const std::string word =
        locale != nullptr && locale->Locale() != nullptr ? locale->Locale()->shared.age : "";
    // With no locale the word is empty but the space stays, so age 25 reads " 25".
    ageLabel.SetText(fmt::format("{} {}", word, age));
}

}  // namespace kestrune::ui
