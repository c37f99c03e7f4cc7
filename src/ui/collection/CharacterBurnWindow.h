#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class CharacterLoader;
class DummyBtn;
class RarityLabel;
class ScreensManager;
class TextBtn;

// The notice that a burning card has burned: its picture, age and rarity. Both buttons close
// the window and show the collection's cards.
//
// Template fields: those of Window; "_title", "_description", "_closeBtn", "_collectionBtn",
// "_characterImage", "_characterLoader", "_age", "_rarity".
class CharacterBurnWindow : public Window {
public:
    static constexpr const char* TemplateName = "CharacterBurn";

    static void RegisterComponent();

    void Preload(ScreensManager* screensManager, const CharactersData::Character& character);

    void Load() override;
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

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
    engine::Ref<engine::Text> _age;
    engine::Ref<RarityLabel> _rarity;

    ScreensManager* _screensManager = nullptr;
    CharactersData::Character _character;

    BaseBtn::ListenerHandle _closeHandle = 0;
    BaseBtn::ListenerHandle _collectionHandle = 0;
};

}  // namespace kestrune::ui
