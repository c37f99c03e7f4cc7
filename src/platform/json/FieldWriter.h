#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/json/FieldDescriptor.h"
#include "platform/json/FieldReader.h"
#include "platform/json/Value.h"

// Writes records under the field-serializer rules: every declared field in declaration order,
// an empty std::optional left out, enums as their numbers.
namespace json::detail {

// The double nearest to the shortest decimal that reads back as `value`, so that a float
// field written as 0.1f shows as 0.1 and not as 0.10000000149011612.
double ShortestDouble(float value);

template <class T>
Value WriteField(const T& value);

template <class T, class Owner, class Member>
void WriteMember(Value& object, const T& record, const Field<Owner, Member>& field) {
    const Member& value = record.*field.member;
    if constexpr (kIsOptional<Member>) {
        if (!value) return;
    }
    object.emplace(std::string(field.key), WriteField(value));
}

template <Record T>
Value WriteRecord(const T& record) {
    Value object = Value::object();
    JsonFieldsOf(Tag<T>{})([&](const auto& field) { WriteMember(object, record, field); });
    return object;
}

template <class T>
Value WriteField(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteField(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return Value(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return Value(ShortestDouble(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return Value(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Value(value);
    } else if constexpr (kIsOptional<T>) {
        return value ? WriteField(*value) : Value(nullptr);
    } else if constexpr (kIsVector<T>) {
        Value array = Value::array();
        for (const auto& element : value) array.push_back(WriteField(element));
        return array;
    } else if constexpr (Record<T>) {
        return WriteRecord(value);
    } else {
        static_assert(kUnsupported<T>,
                      "field type not supported: use bool, numbers, enums, std::string, "
                      "std::vector, std::optional or records declared with JSON_FIELDS");
    }
}

}  // namespace json::detail
