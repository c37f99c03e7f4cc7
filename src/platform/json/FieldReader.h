#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/FieldDescriptor.h"
#include "platform/json/FieldPath.h"
#include "platform/json/Value.h"

// Reads JSON values into record fields under the field-serializer rules: an absent key keeps the
// field's current value, unknown keys are ignored, a value of the wrong type raises TypeError
// naming the field path.
namespace json::detail {

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsVector = false;
template <class T, class Allocator>
inline constexpr bool kIsVector<std::vector<T, Allocator>> = true;

template <class T>
inline constexpr bool kUnsupported = false;

template <class T>
constexpr std::string_view IntegerTypeName() {
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (sizeof(T)) {
        case 1: return isSigned ? "int8" : "uint8";
        case 2: return isSigned ? "int16" : "uint16";
        case 4: return isSigned ? "int32" : "uint32";
        default: return isSigned ? "int64" : "uint64";
    }
}

bool ReadBool(const Value& value, const FieldPath& path);
// An integral number within [min, max]; a float that holds a whole number (2.0) counts.
std::int64_t ReadSigned(const Value& value, const FieldPath& path, std::int64_t min,
                        std::int64_t max, std::string_view typeName);
std::uint64_t ReadUnsigned(const Value& value, const FieldPath& path, std::uint64_t max,
                           std::string_view typeName);
// A finite number; infinity and NaN (which CBOR can hold) would be written back as null.
double ReadNumber(const Value& value, const FieldPath& path);
// A finite number that rounds to a finite float: 1e39 is out of range, as 3e9 is for an int32.
float ReadFloat(const Value& value, const FieldPath& path);
// JSON null reads as the empty text.
void ReadString(const Value& value, const FieldPath& path, std::string& out);
void ExpectObject(const Value& value, const FieldPath& path);
void ExpectArray(const Value& value, const FieldPath& path);
// The member of `object` under `key`, or null. Looks first just after the previous find:
// records are usually written in declaration order, which makes a record's read linear.
const Value* FindMember(const Value& object, std::string_view key, std::size_t& hint);

template <class T>
void ReadField(const Value& value, T& out, const FieldPath& path);

template <class T, class Owner, class Member>
void ReadMember(const Value& object, T& record, const FieldPath& path,
                const Field<Owner, Member>& field, std::size_t& hint) {
    const Value* value = FindMember(object, field.key, hint);
    if (value == nullptr) return;
    ReadField(*value, record.*field.member, FieldPath(path, field.key));
}

// JSON null reads as a default-constructed record.
template <Record T>
void ReadRecord(const Value& value, T& record, const FieldPath& path) {
    if (value.is_null()) {
        record = T{};
        return;
    }
    ExpectObject(value, path);
    std::size_t hint = 0;
    JsonFieldsOf(Tag<T>{})(
        [&](const auto& field) { ReadMember(value, record, path, field, hint); });
}

// A present array replaces the whole list; each element starts from its default value. JSON
// null reads as the empty list.
template <class T, class Allocator>
void ReadVector(const Value& value, std::vector<T, Allocator>& out, const FieldPath& path) {
    out.clear();
    if (value.is_null()) return;
    ExpectArray(value, path);
    out.reserve(value.size());
    std::size_t index = 0;
    for (const auto& element : value) {
        T item{};
        ReadField(element, item, FieldPath(path, index++));
        out.push_back(std::move(item));
    }
}

template <class T>
void ReadField(const Value& value, T& out, const FieldPath& path) {
    if constexpr (std::is_same_v<T, bool>) {
        out = ReadBool(value, path);
    } else if constexpr (std::is_enum_v<T>) {
        // Numbers without a named value are kept as they are.
        std::underlying_type_t<T> number{};
        ReadField(value, number, path);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        using Limits = std::numeric_limits<T>;
        out = static_cast<T>(
            ReadSigned(value, path, Limits::min(), Limits::max(), IntegerTypeName<T>()));
    } else if constexpr (std::is_integral_v<T>) {
        out = static_cast<T>(
            ReadUnsigned(value, path, std::numeric_limits<T>::max(), IntegerTypeName<T>()));
    } else if constexpr (std::is_same_v<T, float>) {
        out = ReadFloat(value, path);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ReadNumber(value, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(value, path, out);
    } else if constexpr (kIsOptional<T>) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        // Not emplace(): a record nested in its owner, with default member initialisers, is
        // not default-constructible to clang while the owner is still being defined, and the
        // optional keeps that answer.
        if (!out) out = typename T::value_type{};
        ReadField(value, *out, path);
    } else if constexpr (kIsVector<T>) {
        ReadVector(value, out, path);
    } else if constexpr (Record<T>) {
        ReadRecord(value, out, path);
    } else {
        static_assert(kUnsupported<T>,
                      "field type not supported: use bool, numbers, enums, std::string, "
                      "std::vector, std::optional or records declared with JSON_FIELDS");
    }
}

}  // namespace json::detail
