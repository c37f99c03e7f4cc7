#pragma once

#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Binder;
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class BaseBtn;
class CharacterLoader;

// The card before and after a mutation side by side, as the mutation windows show it: each side
// a picture behind a spinner, a look button and an age line.
//
// Template fields (of the window that holds it): the references "_leftCharacterImage",
// "_leftLookBtn", "_characterLoaderLeft", "_leftAge", "_rightCharacterImage", "_rightLookBtn",
// "_characterLoaderRight", "_rightAge".
class MutationCardPictures {
public:
    // Plays the spinner and fetches the picture of `key` (player container, KTX, repeat wrap)
    // into the image; the spinner stops and onDone runs when it is shown, at once for an empty
    // key.
    static void LoadPicture(const engine::Ref<engine::Image>& image,
                            const engine::Ref<CharacterLoader>& loader, const std::string& key,
                            std::function<void()> onDone);
    // "{age label} {age}"; an absent age leaves the number empty.
    static std::string AgeText(const std::string& age);
    static std::string AgeText(std::int32_t age);

    void Bind(engine::Binder& binder);
    void Abort();
    void LoadLeft(const std::string& key);
    void LoadRight(const std::string& key);
    void SetAges(const std::string& left, const std::string& right);
    void Dispose();

    engine::Ref<engine::Image> _leftCharacterImage;
    engine::Ref<BaseBtn> _leftLookBtn;
    engine::Ref<CharacterLoader> _characterLoaderLeft;
    engine::Ref<engine::Text> _leftAge;
    engine::Ref<engine::Image> _rightCharacterImage;
    engine::Ref<BaseBtn> _rightLookBtn;
    engine::Ref<CharacterLoader> _characterLoaderRight;
    engine::Ref<engine::Text> _rightAge;
};

}  // namespace kestrune::ui
