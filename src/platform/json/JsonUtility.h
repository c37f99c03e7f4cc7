#pragma once

#include <string>
#include <string_view>

#include "platform/json/FieldSerializer.h"

namespace json {

// The engine's name for the field serializer, for code written against it.
class JsonUtility {
public:
    template <detail::Record T>
    static T FromJson(std::string_view text) {
        return json::FromJson<T>(text);
    }

    template <detail::Record T>
    static void FromJsonOverwrite(std::string_view text, T& record) {
        json::FromJsonOverwrite(text, record);
    }

    template <detail::Record T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        return prettyPrint ? json::ToJsonPretty(record) : json::ToJson(record);
    }
};

}  // namespace json
