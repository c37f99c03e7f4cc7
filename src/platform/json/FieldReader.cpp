/*
 * Converts single JSON values into C++ scalars and strings, and finds members by key, for the
 * templates that walk a record. A reader checks the value's type and range before it returns or
 * stores anything; a failed check throws TypeError with the field's path in the message. Whole
 * numbers may be held as signed, unsigned or floating point, and each form is compared with the
 * limits before the cast that could overflow. Nothing is kept between calls: the search position
 * that FindMember updates belongs to the caller.
 */
#include "platform/json/FieldReader.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/json/TypeError.h"

namespace json::detail {

namespace {

[[noreturn]] void ThrowMismatch(const FieldPath& path, std::string_view expected,
                                const Value& value) {
    throw TypeError(path.ToString() + ": expected " + std::string(expected) + ", got " +
                    value.type_name());
}

// The number as the message shows it; the writer would show infinity and NaN as null.
std::string NumberText(const Value& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
    }
    return value.dump();
}

[[noreturn]] void ThrowOutOfRange(const FieldPath& path, const Value& value,
                                  std::string_view typeName) {
    throw TypeError(path.ToString() + ": number " + NumberText(value) + " is out of range for " +
                    std::string(typeName));
}

double WholeNumber(const Value& value, const FieldPath& path) {
    const double number = value.get<double>();
    // Infinity equals its own truncation, so the finite test is needed beside the comparison. 2.0
    // passes, 2.5 throws.
    if (std::isfinite(number) && std::trunc(number) == number) return number;
    throw TypeError(path.ToString() + ": expected integer, got non-integral number " +
                    value.dump());
}

// One past `max` as a double. Exact for every integer limit: below 2^53 the sum is exact, and
// the 64-bit maxima round up to the power of two just above them.
double UpperBound(double max) { return max + 1.0; }

}  // namespace

// Numbers are not taken for booleans: 0 and 1 are a mismatch.
bool ReadBool(const Value& value, const FieldPath& path) {
    if (!value.is_boolean()) ThrowMismatch(path, "boolean", value);
    return value.get<bool>();
}

// The caller passes the limits of its field type, so its own narrowing cast of the result cannot
// lose anything. `max` must not be negative, because the unsigned case casts it.
std::int64_t ReadSigned(const Value& value, const FieldPath& path, std::int64_t min,
                        std::int64_t max, std::string_view typeName) {
    switch (value.type()) {
        case Value::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            if (number < min || number > max) ThrowOutOfRange(path, value, typeName);
            return number;
        }
        case Value::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            // Compared as unsigned: casting the number to signed first would turn values above the
            // int64 maximum negative and let them slip under `max`.
            if (number > static_cast<std::uint64_t>(max)) ThrowOutOfRange(path, value, typeName);
            return static_cast<std::int64_t>(number);
        }
        case Value::value_t::number_float: {
            const double number = WholeNumber(value, path);
            // The upper test is exclusive because the int64 maximum has no exact double: it
            // becomes 2^63, and a plain "greater than" would let 2^63 through to a cast that
            // cannot hold it. For an int32 the bound is 2147483648.0, so 2147483647.0 still reads.
            if (number < static_cast<double>(min) ||
                number >= UpperBound(static_cast<double>(max))) {
                ThrowOutOfRange(path, value, typeName);
            }
            return static_cast<std::int64_t>(number);
        }
        // Does not return, so no path runs off the end of the function.
        default: ThrowMismatch(path, "integer", value);
    }
}

std::uint64_t ReadUnsigned(const Value& value, const FieldPath& path, std::uint64_t max,
                           std::string_view typeName) {
    switch (value.type()) {
        case Value::value_t::number_integer: {
            const auto number = value.get<std::int64_t>();
            // The sign is tested before the cast, which would turn -1 into 2^64 - 1, a value that
            // fits a uint64 limit.
            if (number < 0 || static_cast<std::uint64_t>(number) > max) {
                ThrowOutOfRange(path, value, typeName);
            }
            return static_cast<std::uint64_t>(number);
        }
        case Value::value_t::number_unsigned: {
            const auto number = value.get<std::uint64_t>();
            if (number > max) ThrowOutOfRange(path, value, typeName);
            return number;
        }
        case Value::value_t::number_float: {
            const double number = WholeNumber(value, path);
            // The bound for a uint64 is 2^64, itself refused. Negative zero is not below 0.0 and
            // reads as 0.
            if (number < 0.0 || number >= UpperBound(static_cast<double>(max))) {
                ThrowOutOfRange(path, value, typeName);
            }
            return static_cast<std::uint64_t>(number);
        }
        default: ThrowMismatch(path, "integer", value);
    }
}

// Integers are accepted too and converted to double, so those beyond 2^53 may be rounded.
double ReadNumber(const Value& value, const FieldPath& path) {
    if (!value.is_number()) ThrowMismatch(path, "number", value);
    const double number = value.get<double>();
    if (!std::isfinite(number)) ThrowOutOfRange(path, value, "double");
    return number;
}

float ReadFloat(const Value& value, const FieldPath& path) {
    // Halfway between the largest float (0x1.fffffep+127) and the next power of two: anything
    // below rounds to a finite float, so the largest float's own shortest text (3.4028235e38)
    // still reads.
    constexpr double kLimit = 0x1.ffffffp+127;
    if (!value.is_number()) ThrowMismatch(path, "number", value);
    const double number = value.get<double>();
    // Written as a negated "less than" so that NaN, for which every such comparison is false, is
    // refused together with infinity and large values.
    if (!(std::fabs(number) < kLimit)) ThrowOutOfRange(path, value, "float");
    return static_cast<float>(number);
}

void ReadString(const Value& value, const FieldPath& path, std::string& out) {
    if (value.is_null()) {
        out.clear();
        return;
    }
    if (!value.is_string()) ThrowMismatch(path, "string", value);
    out = value.get_ref<const std::string&>();
}

void ExpectObject(const Value& value, const FieldPath& path) {
    if (!value.is_object()) ThrowMismatch(path, "object", value);
}

void ExpectArray(const Value& value, const FieldPath& path) {
    if (!value.is_array()) ThrowMismatch(path, "array", value);
}

// `object` must already be known to be an object. `hint` is the index where the next key is
// expected; start it at 0 for each object. Reading fields a, b, c from {a, c}: a is found at 0 and
// sets the hint to 1, b is missing and leaves it at 1, and c then matches at once. The returned
// pointer refers into `object` and is good only while that stays unchanged.
const Value* FindMember(const Value& object, std::string_view key, std::size_t& hint) {
    const auto& members = object.get_ref<const Value::object_t&>();
    // The map hides the vector's indexing; walk it by iterator.
    const auto begin = members.begin();
    // The size test comes first, since the hint equals the member count once the last member has
    // been found.
    if (hint < members.size() && begin[hint].first == key) return &begin[hint++].second;
    // Keys out of order are searched from the start, not from the hint, so one that stands earlier
    // is still found.
    for (auto member = begin; member != members.end(); ++member) {
        if (member->first != key) continue;
        hint = static_cast<std::size_t>(member - begin) + 1;
        return &member->second;
    }
    return nullptr;
}

}  // namespace json::detail
