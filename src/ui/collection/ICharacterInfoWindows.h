#pragma once

#include <string>

namespace kestrune {
class CharactersController;
class ModifiersController;
}  // namespace kestrune

namespace kestrune::ui {

class ScreensManager;

// The windows the card information page opens that come with other parts of the game: the
// modification of a card and the page's mini-tutorial.
class ICharacterInfoWindows {
public:
    virtual ~ICharacterInfoWindows() = default;

    virtual void ShowModification(const std::string& characterId,
                                  CharactersController* charactersController,
                                  ModifiersController* modifiersController,
                                  ScreensManager* screensManager) = 0;
    virtual void ShowCharacterInfoMiniTutorial() = 0;
};

}  // namespace kestrune::ui
