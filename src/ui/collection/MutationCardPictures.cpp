/*
 * Loads the pictures of a two-sided card view and ties each load to that side's spinner. Both
 * sides go through one static routine, which can also serve callers that bring their own image,
 * spinner and completion callback. Bind has to fill the references before a side is loaded;
 * spinners and age lines are checked before use.
 */
#include "ui/collection/MutationCardPictures.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/cards/CharacterLoader.h"

#include <utility>

namespace kestrune::ui {

void MutationCardPictures::LoadPicture(const engine::Ref<engine::Image>& image,
                                       const engine::Ref<CharacterLoader>& loader,
                                       const std::string& key, std::function<void()> onDone) {
    if (loader) {
        // Abort comes before Play so that a second load on the same side starts the spinner
        // afresh.
        loader->Abort();
        loader->Play();
    }
    const auto done = [loader, onDone = std::move(onDone)] {
        // The fetch may finish after the spinner is gone, so the reference is resolved again at
        // that moment; onDone runs either way.
        if (CharacterLoader* live = loader.get()) live->Stop();
        if (onDone) onDone();
    };
    // A generation without a picture has nothing to fetch.
    if (key.empty()) {
        // Here onDone runs before LoadPicture returns, so a caller must have its own state ready
        // before the call. The image is not touched.
        done();
        return;
    }
    // A picture that cannot be had ends the wait too: the window goes on without it.
    caching::FileCacheLayer::Create(caching::CacheContainer::Player)
        ->Fetch(key)
        .ApplyTo(image)
        .OnComplete(done)
        .OnFailed(done)
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
}

// With the label "Age" and age "3" the result is "Age 3"; without a library or locale the label is
// empty and only the space precedes the number.
std::string MutationCardPictures::AgeText(const std::string& age) {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    return (locale != nullptr ? locale->shared.age : std::string()) + " " + age;
}

std::string MutationCardPictures::AgeText(std::int32_t age) { return AgeText(std::to_string(age)); }

void MutationCardPictures::Bind(engine::Binder& binder) {
    binder.Reference("_leftCharacterImage", _leftCharacterImage);
    binder.Reference("_leftLookBtn", _leftLookBtn);
    binder.Reference("_characterLoaderLeft", _characterLoaderLeft);
    binder.Reference("_leftAge", _leftAge);
    binder.Reference("_rightCharacterImage", _rightCharacterImage);
    binder.Reference("_rightLookBtn", _rightLookBtn);
    binder.Reference("_characterLoaderRight", _characterLoaderRight);
    binder.Reference("_rightAge", _rightAge);
}

void MutationCardPictures::Abort() {
    if (_characterLoaderLeft) _characterLoaderLeft->Abort();
    if (_characterLoaderRight) _characterLoaderRight->Abort();
}

void MutationCardPictures::LoadLeft(const std::string& key) {
    LoadPicture(_leftCharacterImage, _characterLoaderLeft, key, nullptr);
}

void MutationCardPictures::LoadRight(const std::string& key) {
    LoadPicture(_rightCharacterImage, _characterLoaderRight, key, nullptr);
}

void MutationCardPictures::SetAges(const std::string& left, const std::string& right) {
    if (_leftAge) _leftAge->SetText(left);
    if (_rightAge) _rightAge->SetText(right);
}

void MutationCardPictures::Dispose() {
    if (_characterLoaderLeft) _characterLoaderLeft->Dispose();
    if (_characterLoaderRight) _characterLoaderRight->Dispose();
}

}  // namespace kestrune::ui
