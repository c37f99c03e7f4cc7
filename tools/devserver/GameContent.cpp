/*
 * Reads game data out of the fixtures without copying or caching it. Item searches what List
 * gives, and the Int getters wrap the Value getters, so a missing or wrongly typed part ends as a
 * null value, a null pointer or the caller's fallback and not as an exception. Only a reference to
 * the fixtures is kept, so they must outlive this object and the references it hands out.
 */
#include "GameContent.h"

namespace kestrune::devserver {
namespace {

// One shared null value that lives as long as the program, so getters can return a reference even
// when nothing is found. Looping over it runs zero times.
const json::Value& Empty() {
    static const json::Value empty;
    return empty;
}

const json::Value* ById(const json::Value& list, std::int64_t id) {
    if (!list.is_array()) return nullptr;
    for (const auto& item : list) {
        const auto found = item.find("id");
        // The type is checked before the read, so a record whose id is missing or no whole number
        // is passed over. The first match wins.
        if (found != item.end() && found->is_number_integer() && found->get<std::int64_t>() == id)
            return &item;
    }
    return nullptr;
}

std::int64_t IntOf(const json::Value& value, std::int64_t fallback) {
    // A number such as 2.5 or a text gives the fallback too; nothing is rounded or converted.
    return value.is_number_integer() ? value.get<std::int64_t>() : fallback;
}

}  // namespace

GameContent::GameContent(const Fixtures& fixtures) : _fixtures(fixtures) {}

const json::Value& GameContent::List(const char* library) const {
    const auto found = _fixtures.mainLibrary.find(library);
    if (found == _fixtures.mainLibrary.end() || !found->is_array()) return Empty();
    return *found;
}

const json::Value* GameContent::Item(const char* library, std::int64_t id) const {
    return ById(List(library), id);
}

const json::Value& GameContent::ClientValue(const char* key) const {
    const auto control = _fixtures.mainLibrary.find("control");
    // Each level is checked before the next is searched, so a library without "control" or
    // "client" acts like one without the key.
    if (control == _fixtures.mainLibrary.end() || !control->is_object()) return Empty();
    const auto client = control->find("client");
    if (client == control->end() || !client->is_object()) return Empty();
    const auto found = client->find(key);
    return found == client->end() ? Empty() : *found;
}

std::int64_t GameContent::ClientInt(const char* key, std::int64_t fallback) const {
    return IntOf(ClientValue(key), fallback);
}

const json::Value& GameContent::GameValue(const char* key) const {
    if (!_fixtures.game.is_object()) return Empty();
    const auto found = _fixtures.game.find(key);
    return found == _fixtures.game.end() ? Empty() : *found;
}

std::int64_t GameContent::GameInt(const char* key, std::int64_t fallback) const {
    return IntOf(GameValue(key), fallback);
}

GameContent::Price GameContent::PriceOf(const json::Value& entries) {
    Price price;
    if (!entries.is_array()) return price;
    for (const auto& entry : entries) {
        const json::Value data = entry.value("data", json::Value::object());
        // Entries with currency1 100 and with currency1 50 and energy 3 sum to 150, 0 and 3. A
        // missing or non-integer amount adds 0, and a price that is no array costs nothing.
        price.currency1 += IntOf(data.value("currency1", json::Value()), 0);
        price.currency2 += IntOf(data.value("currency2", json::Value()), 0);
        price.energy += IntOf(data.value("energy", json::Value()), 0);
    }
    return price;
}

std::int64_t GameContent::CharacterRarity(std::int64_t libId) const {
    const json::Value* character = Item("char", libId);
    // An unknown character and one without a rarity both count as 1.
    return character ? IntOf(character->value("rarity", json::Value()), 1) : 1;
}

std::string GameContent::CharacterName(std::int64_t libId) const {
    const json::Value& names = GameValue("names");
    const std::string key = std::to_string(libId);
    // JSON keys are texts, so the id is looked up as "12", not 12. contains comes first because []
    // on a const object needs the key to exist. Without a name the card is called "Character 12".
    if (names.is_object() && names.contains(key) && names[key].is_string())
        return names[key].get<std::string>();
    return "Character " + key;
}

const json::Value* GameContent::HackDrop(std::int64_t id) const {
    if (const json::Value* drop = Item("hackDrops", id)) return drop;
    // Reached only when the library lacks the id, so a library drop hides the server's drop of the
    // same id.
    return ById(GameValue("hackDrops"), id);
}

}  // namespace kestrune::devserver
