#include "CardPictures.h"

#include "ArtFonts.h"
#include "GameContent.h"
#include "Portrait.h"
#include "RecordFields.h"

#include "platform/engine/assets/Texture2D.h"

#include <algorithm>
#include <charconv>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace kestrune::devserver {
namespace {

using fields::Int;
using fields::Text;

// A card's picture is its portrait (tools/art) at this size, the frame the client's cells show.
constexpr std::uint32_t kPortraitWidth = 192;
constexpr std::uint32_t kPortraitHeight = 288;

void PutU32(std::string& out, std::uint64_t value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A KTX 2.0 file of one uncompressed RGBA8 level, rows from the top (the format's default).
std::string Ktx(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
    constexpr std::uint32_t kRgba8Srgb = 43;
    constexpr std::uint32_t kHeaderSize = 80;
    constexpr std::uint32_t kLevelIndexSize = 24;
    std::string out("\xABKTX 20\xBB\r\n\x1A\n", 12);
    // Format, type size, width, height, depth, layers, faces, levels, supercompression.
    for (const std::uint32_t value : {kRgba8Srgb, 1u, width, height, 0u, 0u, 1u, 1u, 0u})
        PutU32(out, value);
    // No data format descriptor, key/value data or supercompression data.
    for (int i = 0; i < 4; ++i) PutU32(out, 0);
    PutU32(out, 0, 8);
    PutU32(out, 0, 8);
    PutU32(out, kHeaderSize + kLevelIndexSize, 8);
    PutU32(out, pixels.size(), 8);
    PutU32(out, pixels.size(), 8);
    return out + pixels;
}

// The rarities of the served libraries' characters by id, as the server read them at start
// (the same libraries for every server of a process); the pictures are drawn in them.
std::mutex& RaritiesLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::int64_t, int>& Rarities() {
    static std::map<std::int64_t, int> rarities;
    return rarities;
}

int RarityOf(std::int64_t id) {
    const std::lock_guard<std::mutex> hold(RaritiesLock());
    const auto found = Rarities().find(id);
    return found == Rarities().end() ? 1 : found->second;
}

// The card's portrait as RGBA rows, the top row first.
std::vector<std::uint8_t> PortraitRgba(std::int64_t id, const std::string& name,
                                       std::int64_t look) {
    const art::PortraitCard card{id, RarityOf(id), name, look};
    return art::DrawPortrait(card, kPortraitWidth, kPortraitHeight, art::ArtFonts::Installed())
        .Rgba();
}

std::string PortraitKtx(std::int64_t id, const std::string& name, std::int64_t look) {
    const std::vector<std::uint8_t> rgba = PortraitRgba(id, name, look);
    return Ktx(kPortraitWidth, kPortraitHeight, std::string(rgba.begin(), rgba.end()));
}

// The same portrait as a JPEG, the picture format of the card preview.
std::string PortraitJpg(std::int64_t id, const std::string& name, std::int64_t look) {
    // The same rows as the KTX file's: both decoders place the first row alike.
    std::vector<std::uint8_t> rgba = PortraitRgba(id, name, look);
    const auto picture = engine::Object::Make<engine::Texture2D>(static_cast<int>(kPortraitWidth),
                                                                 static_cast<int>(kPortraitHeight));
    picture->LoadRawTextureData(std::move(rgba));
    const std::vector<std::uint8_t> bytes = picture->EncodeToJPG(90);
    return std::string(bytes.begin(), bytes.end());
}

// Reads a whole number off the front of `text`; none when it does not start with a digit.
std::optional<std::int64_t> TakeNumber(std::string_view& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || value < 0) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Card ids the fixtures name: the new player's cards and first choice, the server's names.
void AddFixtureCards(const Fixtures& fixtures, std::set<std::int64_t>& ids) {
    for (const char* list : {"cards", "tempCards", "selectCards"}) {
        if (!fixtures.newPlayer.contains(list) || !fixtures.newPlayer[list].is_array()) continue;
        for (const auto& card : fixtures.newPlayer[list]) {
            if (const auto id = Int(card, "libId"); id > 0) ids.insert(id);
        }
    }
    if (fixtures.newPlayerChoice.is_array()) {
        for (const auto& id : fixtures.newPlayerChoice) {
            if (id.is_number_integer()) ids.insert(id.get<std::int64_t>());
        }
    }
    if (fixtures.game.contains("names") && fixtures.game["names"].is_object()) {
        for (const auto& [key, name] : fixtures.game["names"].items()) {
            std::string_view text = key;
            if (const auto id = TakeNumber(text); id && text.empty()) ids.insert(*id);
        }
    }
}

}  // namespace

CardPictures::CardPictures(const Fixtures& fixtures) {
    const GameContent content(fixtures);
    std::set<std::int64_t> ids;
    for (const auto& character : content.List("char")) {
        if (const auto id = Int(character, "id"); id > 0) ids.insert(id);
    }
    AddFixtureCards(fixtures, ids);
    for (const auto id : ids) {
        const json::Value* character = content.Item("char", id);
        _cards[id] = {content.CharacterName(id), character ? Text(*character, "prompt") : ""};
        const std::lock_guard<std::mutex> hold(RaritiesLock());
        Rarities()[id] = static_cast<int>(content.CharacterRarity(id));
    }
    if (fixtures.localeAvailable.is_array()) {
        for (const auto& locale : fixtures.localeAvailable) {
            if (locale.is_string()) _locales.push_back(locale.get<std::string>());
        }
    }
    // The client falls back to the English record.
    if (std::find(_locales.begin(), _locales.end(), "en") == _locales.end())
        _locales.emplace_back("en");
}

CardPictures::CardPictures(std::map<std::int64_t, Card> cards, std::vector<std::string> locales)
    : _cards(std::move(cards)), _locales(std::move(locales)) {}

std::optional<CardPictures::File> CardPictures::Serve(std::string_view name) const {
    if (!TakePrefix(name, "char_")) return std::nullopt;
    const auto id = TakeNumber(name);
    if (!id) return std::nullopt;
    const auto card = _cards.find(*id);
    if (card == _cards.end()) return std::nullopt;
    std::int64_t look = 0;
    if (TakePrefix(name, "_m")) {
        const auto number = TakeNumber(name);
        if (!number || *number == 0) return std::nullopt;
        look = *number;
    }
    if (name == ".ktx2") return File{PortraitKtx(*id, card->second.name, look), "image/ktx2"};
    if (name.empty()) return File{PortraitJpg(*id, card->second.name, look), "image/jpeg"};
    // A flat depth map: the parallax views shift nothing.
    if (name == "_depth.ktx2")
        return File{SolidKtx(Width, Height, {128, 128, 128, 255}), "image/ktx2"};
    if (!TakePrefix(name, "_") || !name.ends_with(".json")) return std::nullopt;
    name.remove_suffix(5);
    if (std::find(_locales.begin(), _locales.end(), name) == _locales.end()) return std::nullopt;
    const json::Value text = {{"name", card->second.name},
                              {"description", card->second.description}};
    return File{json::Dump(text), "application/json"};
}

std::array<std::uint8_t, 4> CardPictures::ColourOf(std::int64_t libId, std::int64_t look) {
    // A hue per card, turned further with each look; kept bright enough to tell apart.
    const auto hue = static_cast<std::uint32_t>((libId * 47 + look * 97) % 360);
    const auto ramp = [](std::uint32_t angle) -> std::uint8_t {
        angle %= 360;
        if (angle < 60) return static_cast<std::uint8_t>(64 + angle * 191 / 60);
        if (angle < 180) return 255;
        if (angle < 240) return static_cast<std::uint8_t>(64 + (240 - angle) * 191 / 60);
        return 64;
    };
    return {ramp(hue + 120), ramp(hue), ramp(hue + 240), 255};
}

std::string CardPictures::SolidKtx(std::uint32_t width, std::uint32_t height,
                                   const std::array<std::uint8_t, 4>& colour) {
    std::string pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height * 4);
    for (std::uint64_t i = 0; i < static_cast<std::uint64_t>(width) * height; ++i)
        pixels.append(reinterpret_cast<const char*>(colour.data()), colour.size());
    return Ktx(width, height, pixels);
}

}  // namespace kestrune::devserver
