#pragma once

#include "Fixtures.h"

#include "platform/json/Value.h"

#include <cstdint>
#include <string_view>

namespace kestrune::devserver {

// The main game library document as the server reads it: the shop, the quests, the dungeons,
// the card offers and the client settings its rules come from.
class GameLibrary {
public:
    explicit GameLibrary(const Fixtures& fixtures);

    // The list of that name; an empty list when the library has none.
    const json::Value& Section(std::string_view name) const;
    // The item of the list whose "id" is `id`; null for none.
    const json::Value* Find(std::string_view section, std::int64_t id) const;
    // control.client; an empty object when missing.
    const json::Value& ClientSettings() const;

    // The whole number under `key` of a record; `fallback` when it is missing or no whole
    // number (records of the library and of the player alike).
    static std::int64_t Int(const json::Value& record, const char* key, std::int64_t fallback = 0);

private:
    json::Value _document;
};

}  // namespace kestrune::devserver
