/*
 * Loads a picture through the player's file cache into an image and looks up the current locale;
 * both functions are static and keep no state here between calls.
 */
#include "ui/windows/WindowPicture.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Jpg.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/ui/Image.h"

#include <utility>

namespace kestrune::ui {

const LocaleLibData* WindowPicture::Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

void WindowPicture::Load(const engine::Ref<engine::Image>& image, const std::string& url,
                        std::function<void()> onComplete) {
    if (url.empty()) {
        vornhald::debugging::Debug::LogError("WindowPicture: no picture path");
        return;
    }
    const auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    layer->Fetch(url).ApplyTo(image);
    // Registered before LoadAs starts the work, so a load that ends at once still finds the
    // completion.
    if (onComplete) layer->OnComplete(std::move(onComplete));
    layer->LoadAs<caching::Jpg>(engine::TextureWrapMode::Repeat);
}

}  // namespace kestrune::ui
