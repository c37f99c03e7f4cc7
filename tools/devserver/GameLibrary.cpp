/*
 * Parses the library document once at construction and answers lookups from that parsed tree,
 * handing out references and pointers instead of copies. Parts that are missing or of the wrong
 * type come back as a shared empty value, null or a fallback. Whatever points into the document is
 * valid only while the GameLibrary lives.
 */
#include "GameLibrary.h"

#include <string>

namespace kestrune::devserver {
namespace {

const json::Value& EmptyList() {
    static const json::Value empty = json::Value::array();
    return empty;
}

const json::Value& EmptyObject() {
    static const json::Value empty = json::Value::object();
    return empty;
}

}  // namespace

// Only the first library is read, so the fixtures must hold at least one.
GameLibrary::GameLibrary(const Fixtures& fixtures)
    : _document(json::Parse(fixtures.libraries.front().document)) {}

const json::Value& GameLibrary::Section(std::string_view name) const {
    const auto found = _document.find(std::string(name));
    if (found == _document.end() || !found->is_array()) return EmptyList();
    return *found;
}

const json::Value* GameLibrary::Find(std::string_view section, std::int64_t id) const {
    for (const auto& item : Section(section)) {
        const auto itemId = item.find("id");
        // The type check comes before the conversion, so an item whose id is text or a fraction is
        // passed over. With duplicate ids the first item wins.
        if (itemId != item.end() && itemId->is_number_integer() &&
            itemId->get<std::int64_t>() == id)
            return &item;
    }
    return nullptr;
}

std::int64_t GameLibrary::Int(const json::Value& record, const char* key, std::int64_t fallback) {
    if (!record.is_object()) return fallback;
    const auto found = record.find(key);
    return found != record.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                               : fallback;
}

const json::Value& GameLibrary::ClientSettings() const {
    const auto control = _document.find("control");
    if (control == _document.end() || !control->is_object()) return EmptyObject();
    const auto client = control->find("client");
    if (client == control->end() || !client->is_object()) return EmptyObject();
    return *client;
}

}  // namespace kestrune::devserver
