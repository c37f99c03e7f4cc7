#pragma once

#include "Fixtures.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <string>

namespace kestrune::devserver {

// The game content the rules read: the main library's records by id, its client settings and
// prices, and the server's own settings of the fixtures ("game").
class GameContent {
public:
    // What a price asks for, summed over its entries.
    struct Price {
        std::int64_t currency1 = 0;
        std::int64_t currency2 = 0;
        std::int64_t energy = 0;
    };

    explicit GameContent(const Fixtures& fixtures);

    // The record of that id in the library of that name ("char", "arena", ...); null for none.
    const json::Value* Item(const char* library, std::int64_t id) const;
    // The whole list of a library (empty when the document has none).
    const json::Value& List(const char* library) const;

    // A client setting; `fallback` when the library leaves it out or it is no whole number.
    std::int64_t ClientInt(const char* key, std::int64_t fallback) const;
    const json::Value& ClientValue(const char* key) const;
    // The server's own setting from the fixtures.
    const json::Value& GameValue(const char* key) const;
    std::int64_t GameInt(const char* key, std::int64_t fallback) const;

    // A list of price entries ({"id", "data": {...}}) summed.
    static Price PriceOf(const json::Value& entries);

    // The rarity of a character record (1, common, when it has none).
    std::int64_t CharacterRarity(std::int64_t libId) const;
    // The name a new card of that character gets.
    std::string CharacterName(std::int64_t libId) const;
    // A cheat drop: the library's hack drop of that id, else the server's own one; null for none.
    const json::Value* HackDrop(std::int64_t id) const;

private:
    const Fixtures& _fixtures;
};

}  // namespace kestrune::devserver
