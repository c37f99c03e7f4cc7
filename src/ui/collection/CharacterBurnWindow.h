#pragma once

#include "platform/engine/core/Ref.h"
#include "player/CharactersData.h"
#include "ui/collection/CharacterBurnNoticeWindow.h"

namespace engine {
class Text;
}

namespace kestrune::ui {

class RarityLabel;
class ScreensManager;

// The notice that a burning card has burned: its picture, age and rarity. Both buttons close
// the window and show the collection's cards.
//
// Template fields: those of CharacterBurnNoticeWindow; "_age", "_rarity".
class CharacterBurnWindow : public CharacterBurnNoticeWindow {
public:
    static constexpr const char* TemplateName = "CharacterBurn";

    static void RegisterComponent();

    void Preload(ScreensManager* screensManager, const CharactersData::Character& character);

    void Load() override;
    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _age;
    engine::Ref<RarityLabel> _rarity;

    CharactersData::Character _character;
};

}  // namespace kestrune::ui
