#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <optional>
#include <string>

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class ScreensManager;
class TextBtn;

// The warning that a burning card will burn in a number of minutes, with its picture. Both
// buttons close the window and show the collection's cards.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_collectionBtn",
// "_characterImage", "_characterLoader".
class CharacterBurnInfoWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterBurnInfo";

    static void RegisterComponent();

    // `timeToBurn`: whole seconds as text; shown as minutes in the shortest form ("7.5"). A
    // text that is no number is shown as it stands.
    void Preload(ScreensManager* screensManager, const CharactersData::Character* character,
                 const std::string& timeToBurn);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

    static std::string MinutesText(const std::string& seconds);

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void HideToCollection();

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<DummyBtn> _closeBtn;
    engine::Ref<TextBtn> _collectionBtn;
    engine::Ref<engine::Image> _characterImage;
    engine::Ref<CharacterLoader> _characterLoader;

    ScreensManager* _screensManager = nullptr;
    std::optional<CharactersData::Character> _character;
    std::string _timeToBurn;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _collectionHandle = 0;
};

}  // namespace kestrune::ui
