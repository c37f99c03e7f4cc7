#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/json/FieldDescriptor.h"
#include "platform/json/FieldPath.h"
#include "platform/json/FieldReader.h"
#include "platform/json/FieldWriter.h"
#include "platform/json/Fields.h"
#include "platform/json/ParseError.h"
#include "platform/json/TypeError.h"
#include "platform/json/Value.h"

// The engine's field serializer for records declared with JSON_FIELDS.
namespace json {

// A new record from `text`: keys absent from the text keep the record's initial values.
// Raises ParseError for malformed text and TypeError for a value that does not fit its field.
template <detail::Record T>
T FromJson(std::string_view text);

// Reads `text` over an existing record: absent keys keep the record's current values. On an
// error the record is left as it was.
template <detail::Record T>
void FromJsonOverwrite(std::string_view text, T& record);

// Compact text, fields in declaration order.
template <detail::Record T>
std::string ToJson(const T& record);

// The same, indented with four spaces.
template <detail::Record T>
std::string ToJsonPretty(const T& record);

// ---- Implementation ------------------------------------------------------------------------

namespace detail {

template <Record T>
void ReadDocument(std::string_view text, T& record) {
    const Value document = Parse(text);
    const FieldPath root(RecordName<T>());
    // A null nested record reads as a default one; a null document is no record at all.
    ExpectObject(document, root);
    ReadRecord(document, record, root);
}

}  // namespace detail

template <detail::Record T>
T FromJson(std::string_view text) {
    T record{};
    detail::ReadDocument(text, record);
    return record;
}

template <detail::Record T>
void FromJsonOverwrite(std::string_view text, T& record) {
    T updated = record;
    detail::ReadDocument(text, updated);
    record = std::move(updated);
}

template <detail::Record T>
std::string ToJson(const T& record) {
    return Dump(detail::WriteRecord(record));
}

template <detail::Record T>
std::string ToJsonPretty(const T& record) {
    return DumpPretty(detail::WriteRecord(record));
}

}  // namespace json
