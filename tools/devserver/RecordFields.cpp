/*
 * Reads and creates fields of JSON records without trusting their shape. Int, Text and List leave
 * the record alone and return a value of their own, while Block and Array repair the record and
 * return a reference into it for writing in place.
 */
#include "RecordFields.h"

namespace kestrune::devserver::fields {

// Only integers count: a stored 3.0 or "3" gives the fallback.
std::int64_t Int(const json::Value& object, const char* key, std::int64_t fallback) {
    if (!object.is_object()) return fallback;
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<std::int64_t>()
                                                               : fallback;
}

std::string Text(const json::Value& object, const char* key) {
    if (!object.is_object()) return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

json::Value List(const json::Value& object, const char* key) {
    if (!object.is_object()) return json::Value::array();
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : json::Value::array();
}

// Indexing adds a missing key, so merely calling this can change the record.
json::Value& Block(json::Value& record, const char* key) {
    json::Value& block = record[key];
    if (!block.is_object()) block = json::Value::object();
    return block;
}

json::Value& Array(json::Value& record, const char* key) {
    json::Value& list = record[key];
    if (!list.is_array()) list = json::Value::array();
    return list;
}

}  // namespace kestrune::devserver::fields
