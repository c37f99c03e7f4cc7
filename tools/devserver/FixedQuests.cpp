/*
 * Looks entries up by scanning the record's own list, so callers change the record through what
 * they get. Entry may append to that list, which can move its elements: don't keep earlier
 * references or pointers across it.
 */
#include "FixedQuests.h"

namespace kestrune::devserver {

json::Value* FixedQuests::Find(std::int64_t id) {
    json::Value& list = _record["fixedQuests"];
    if (!list.is_array()) return nullptr;
    for (auto& entry : list) {
        if (entry.value("id", std::int64_t{0}) == id) return &entry;
    }
    return nullptr;
}

json::Value& FixedQuests::Entry(std::int64_t id) {
    if (json::Value* found = Find(id)) return *found;
    json::Value& list = _record["fixedQuests"];
    if (!list.is_array()) list = json::Value::array();
    list.push_back({{"id", id}, {"state", 1}, {"progress", 0}, {"lastUpdateStamp", 0}});
    return list.back();
}

}  // namespace kestrune::devserver
