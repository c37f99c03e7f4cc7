/*
 * Gathers the registration of the tutorial's component types behind one call: the bubble first,
 * then the item type and the screen of each choice. It keeps no state of its own.
 */
#include "tutorial/TutorialComponents.h"

#include "tutorial/screens/Tutorial1Screen.h"
#include "tutorial/screens/Tutorial2Screen.h"
#include "tutorial/screens/TutorialCharacterItem.h"
#include "tutorial/screens/TutorialModifierItem.h"
#include "tutorial/tools/TutorialBubble.h"
#include "ui/framework/ParallaxImage.h"

namespace kestrune {

void TutorialComponents::RegisterAll() {
    TutorialBubble::RegisterComponent();
    ui::TutorialCharacterItem::RegisterComponent();
    ui::Tutorial1Screen::RegisterComponent();
    ui::TutorialModifierItem::RegisterComponent();
    ui::Tutorial2Screen::RegisterComponent();
}

}  // namespace kestrune
