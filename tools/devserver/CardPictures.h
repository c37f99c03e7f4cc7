#pragma once

#include "Fixtures.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::devserver {

// The card pictures the static host serves, made by the server itself: for every card of its
// libraries and fixtures, a small solid-colour KTX 2.0 picture per look ("char_<id>.ktx2" for
// the first look, "char_<id>_m<N>.ktx2" for the look of the N-th generation, the names the
// server's card records carry), the same look as a JPEG under the bare name ("char_<id>",
// "char_<id>_m<N>", which the card preview loads), a flat depth map beside each
// ("char_<id>_m<N>_depth.ktx2", which the parallax views load) and the text record
// ("char_<id>_m<N>_<locale>.json",
// {"name", "description"}) in every locale the server offers. The card list is read at start;
// a file is made when asked, the same bytes every time.
class CardPictures {
public:
    struct File {
        std::string body;
        std::string contentType;
    };
    struct Card {
        std::string name;
        std::string description;
    };

    static constexpr std::uint32_t Width = 16;
    static constexpr std::uint32_t Height = 24;

    // The characters of the served libraries (name from the fixtures' "game" names, else the
    // library's, description from its prompt), and every other card id the fixtures name.
    explicit CardPictures(const Fixtures& fixtures);
    CardPictures(std::map<std::int64_t, Card> cards, std::vector<std::string> locales);

    // The file at `name` (a file name of the static folder's top); none when it names no
    // picture or text of a known card.
    std::optional<File> Serve(std::string_view name) const;

    // The colour of a look (0 for the first): the same for the same card and look, and apart
    // from the card's other looks.
    static std::array<std::uint8_t, 4> ColourOf(std::int64_t libId, std::int64_t look);
    // A KTX 2.0 file of one uncompressed RGBA8 level, every pixel `colour`.
    static std::string SolidKtx(std::uint32_t width, std::uint32_t height,
                                const std::array<std::uint8_t, 4>& colour);
    // A JPEG of the same solid picture.
    static std::string SolidJpg(std::uint32_t width, std::uint32_t height,
                                const std::array<std::uint8_t, 4>& colour);

private:
    std::map<std::int64_t, Card> _cards;
    std::vector<std::string> _locales;
};

}  // namespace kestrune::devserver
