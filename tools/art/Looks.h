#pragma once

#include "Picture.h"

#include "platform/json/Value.h"

#include <array>
#include <optional>

namespace kestrune::art {

class ArtFonts;

// A drawn sprite: its picture and, for looks that stretch by nine slices (panels, buttons,
// bars, frames), the borders that keep their corners (left, bottom, right, top in pixels).
struct Look {
    Picture picture;
    std::optional<std::array<float, 4>> border;
};

// Draws a sprite's look from its description (a sprite source's "art" object) at the given
// size. "kind" picks the drawing: panel, button, pill, frame, disc, coin, gem, icon, glow, rays,
// star, chest, cardBack, shade, tail, ring, solid, banner, map, portrait, backdrop. Colours are
// palette names or hex values; icons are names of the icon font. Throws std::invalid_argument
// naming what is wrong (an unknown kind, colour or icon).
Look DrawLook(const json::Value& art, int width, int height, const ArtFonts& fonts);

}  // namespace kestrune::art
