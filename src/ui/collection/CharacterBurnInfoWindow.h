#pragma once

#include "player/CharactersData.h"
#include "ui/collection/CharacterBurnNoticeWindow.h"

#include <optional>
#include <string>

namespace kestrune::ui {

class ScreensManager;

// The warning that a burning card will burn in a number of minutes, with its picture. Both
// buttons close the window and show the collection's cards.
//
// Template fields: those of CharacterBurnNoticeWindow.
class CharacterBurnInfoWindow : public CharacterBurnNoticeWindow {
public:
    static constexpr const char* TemplateName = "CharacterBurnInfo";

    static void RegisterComponent();

    // `timeToBurn`: whole seconds as text; shown as minutes in the shortest form ("7.5"). A
    // text that is no number is shown as it stands.
    void Preload(ScreensManager* screensManager, const CharactersData::Character* character,
                 const std::string& timeToBurn);

    void Load() override;

    static std::string MinutesText(const std::string& seconds);

private:
    std::optional<CharactersData::Character> _character;
    std::string _timeToBurn;
};

}  // namespace kestrune::ui
