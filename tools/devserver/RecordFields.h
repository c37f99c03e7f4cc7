#pragma once

#include "platform/json/Value.h"

#include <cstdint>
#include <string>

// Reading and making the fields of stored records (players, cards, battles, library items),
// which may lack a key or hold another type there: a missing or mistyped value reads as the
// fallback.
namespace kestrune::devserver::fields {

std::int64_t Int(const json::Value& object, const char* key, std::int64_t fallback = 0);
std::string Text(const json::Value& object, const char* key);
// A copy of the array under `key`; empty when there is none.
json::Value List(const json::Value& object, const char* key);
// The object or array under `key`, made (replacing anything else there) when missing.
json::Value& Block(json::Value& record, const char* key);
json::Value& Array(json::Value& record, const char* key);

}  // namespace kestrune::devserver::fields
