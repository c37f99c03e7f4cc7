/*
 * Turns a colour written as text into a Colour, with a constant table of names and hex strings
 * behind it. Text that starts with '#' goes straight to Colour::Hex; other text is split at its
 * first '@' into a name to look up and an alpha to apply. Rarity numbers become table names first
 * and then take the same path, so a tone is changed in the table alone.
 */
#include "Palette.h"

#include <array>
#include <stdexcept>
#include <string>

namespace kestrune::art {
namespace {

struct Entry {
    std::string_view name;
    std::string_view hex;
};

// Deep violet night for the screens, raised violet panels, a blue for the buttons, warm gold
// for rewards and the rarities in their usual hues (a deep tone that carries white text, a
// bright one for edges, gems and bars).
constexpr std::array<Entry, 47> kEntries{{
    {"ink", "#0E0B17"},
    {"night", "#17122A"},
    {"panel", "#241C38"},
    {"panelHigh", "#30274A"},
    {"panelLow", "#1B152B"},
    {"edge", "#5A4A86"},
    {"edgeBright", "#9886D6"},
    {"primary", "#2553B0"},
    {"special", "#B4470E"},
    {"disabled", "#2A2733"},
    {"success", "#157A3A"},
    {"danger", "#A81C1C"},
    {"violet", "#6326C9"},
    {"white", "#FFFFFF"},
    {"black", "#000000"},
    {"text", "#FFFFFF"},
    {"textMuted", "#B9B3CC"},
    {"gold", "#F5B82E"},
    {"goldDeep", "#8F5A05"},
    {"goldLight", "#FFE08A"},
    {"silver", "#C9CFD8"},
    {"silverDeep", "#5E6675"},
    {"bronze", "#B8733A"},
    {"wood", "#7A4A26"},
    {"woodDark", "#4A2B14"},
    {"energy", "#FFD23F"},
    {"energyDeep", "#B86E00"},
    {"gem", "#4FD1E8"},
    {"gemDeep", "#0F6A94"},
    {"coin", "#F2B33D"},
    {"coinDeep", "#9A5B00"},
    {"xp", "#8B6CFF"},
    {"xpDeep", "#3D24A8"},
    {"fire", "#FF7A1A"},
    {"fireDeep", "#B32B00"},
    {"heart", "#F0476B"},
    {"green", "#3CCB6C"},
    {"commonDeep", "#5B6270"},
    {"commonBright", "#C1C7D0"},
    {"rareDeep", "#1D4ED8"},
    {"rareBright", "#6AAEFF"},
    {"epicDeep", "#7A1FC7"},
    {"epicBright", "#C98BFF"},
    {"legendaryDeep", "#9E4A07"},
    {"legendaryBright", "#FFC53D"},
    {"seasonDeep", "#05704F"},
    {"seasonBright", "#3EE0A6"},
}};

// Exact, case-sensitive match. The pointer leads into the constant table, so it stays valid; null
// means the name is unknown.
const Entry* Find(std::string_view name) {
    for (const Entry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

// Each prefix needs both a "Deep" and a "Bright" entry in kEntries, or the rarity methods throw.
constexpr std::array<std::string_view, 5> kRarities{"common", "rare", "epic", "legendary",
                                                    "season"};

// Numbers outside 1 to 5 fall back to common: 4 gives index 3, "legendary", while 0 and 9 both
// give index 0.
std::string RarityName(int rarity) {
    const int index = rarity >= 1 && rarity <= 5 ? rarity - 1 : 0;
    return std::string(kRarities[static_cast<std::size_t>(index)]);
}

}  // namespace

Colour Palette::Get(std::string_view name) {
    if (!name.empty() && name.front() == '#') return Colour::Hex(name);
    // Without an '@' this is npos, and substr(0, npos) keeps the whole name.
    const std::size_t at = name.find('@');
    const Entry* entry = Find(name.substr(0, at));
    if (entry == nullptr)
        throw std::invalid_argument("no colour named '" + std::string(name) + "'");
    Colour colour = Colour::Hex(entry->hex);
    if (at == std::string_view::npos) return colour;
    const std::string alpha(name.substr(at + 1));
    std::size_t used = 0;
    float value = -1.0f;
    try {
        value = std::stof(alpha, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The number must use up the whole suffix: "0.7" reads 3 of 3 characters, "0.7x" only 3 of 4
    // and is refused.
    if (alpha.empty() || used != alpha.size() || value < 0.0f || value > 1.0f) {
        throw std::invalid_argument("no alpha in '" + std::string(name) + "'");
    }
    colour.a = value;
    return colour;
}

// Runs the full parse, so a known name with a malformed alpha also counts as absent.
bool Palette::Has(std::string_view name) {
    try {
        Get(name);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

Colour Palette::RarityDeep(int rarity) { return Get(RarityName(rarity) + "Deep"); }

Colour Palette::RarityBright(int rarity) { return Get(RarityName(rarity) + "Bright"); }

}  // namespace kestrune::art
