#pragma once

namespace kestrune {

class TutorialObjectControllerFactory;
struct TutorialObjectServices;

// Registers the makers of the show-me-how scenarios' object controllers (modify a card, send a
// card to battle, make bets, dungeons, and the quest claim that ends the first three). The
// controllers reach the tutorial controller through the tools of their step: it offers
// IShowMeHowTutorial. The dungeon steps find their pages and window through the seams
// IShowMeHowLeaguesWindow, IShowMeHowDungeonMap and IShowMeHowDeckChooser. A maker whose
// services are missing is not registered.
void RegisterShowMeHowObjectControllers(TutorialObjectControllerFactory& factory,
                                        const TutorialObjectServices& services);

}  // namespace kestrune
