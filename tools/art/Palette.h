#pragma once

#include "Picture.h"

#include <string_view>

namespace kestrune::art {

// The colours of the game's stand-in art, by name. Text on the UI is white or the light muted
// tone: every fill that carries text (panels, buttons, plates, labels) is dark enough for
// either to read at 4.5:1.
class Palette {
public:
    // A palette name ("panel"), a name with an alpha ("dim@0.7"), or "#RRGGBB[AA]". Throws
    // std::invalid_argument for an unknown name.
    static Colour Get(std::string_view name);
    static bool Has(std::string_view name);

    // The deep (text-carrying) and the bright (edges, gems, bars) tone of a card or modifier
    // rarity, by its number: 1 common, 2 rare, 3 epic, 4 legendary, 5 season or onboarding.
    static Colour RarityDeep(int rarity);
    static Colour RarityBright(int rarity);
};

}  // namespace kestrune::art
