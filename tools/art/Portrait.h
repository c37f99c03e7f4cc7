#pragma once

#include "Picture.h"

#include <cstdint>
#include <string>

namespace kestrune::art {

class ArtFonts;

// What a card's portrait is drawn from: its library id, rarity (1 common .. 4 legendary, 5 the
// onboarding or season tone), name and look (0 for the first, N for the N-th generation).
struct PortraitCard {
    std::int64_t id = 0;
    int rarity = 1;
    std::string name;
    std::int64_t look = 0;
};

// A card's portrait: the rarity's colours and frame, an emblem of its own (a shield whose
// division, tinctures and charge follow from the id) and the initials of its name; each look
// turns the emblem's hue and adds a pip. The same card and size give the same pixels. Without
// fonts the initials are left out.
Picture DrawPortrait(const PortraitCard& card, int width, int height, const ArtFonts* fonts);

// The initials a portrait shows: the first letter of the first two words, upper case.
std::string InitialsOf(const std::string& name);

}  // namespace kestrune::art
