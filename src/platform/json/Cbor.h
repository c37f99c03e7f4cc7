#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/json/FieldDescriptor.h"
#include "platform/json/FieldPath.h"
#include "platform/json/FieldReader.h"
#include "platform/json/FieldWriter.h"
#include "platform/json/Value.h"

// The binary form of a document: CBOR (RFC 8949), the same tree as the JSON text in fewer
// bytes. Objects keep their key order, so the same document always gives the same bytes.
namespace json {

std::vector<std::uint8_t> ToCbor(const Value& value);

// Exactly one CBOR item, nothing after it; tags and nesting deeper than kMaxNestingDepth are
// refused. Raises ParseError.
Value FromCbor(std::span<const std::uint8_t> bytes);

// A record declared with JSON_FIELDS, with the field rules of the text form.
template <detail::Record T>
std::vector<std::uint8_t> ToCbor(const T& record) {
    return ToCbor(detail::WriteRecord(record));
}

// Raises ParseError for bytes that are no CBOR item and TypeError for a value that does not fit
// its field (a document that is not a record included).
template <detail::Record T>
T FromCbor(std::span<const std::uint8_t> bytes) {
    const Value document = FromCbor(bytes);
    const detail::FieldPath root(RecordName<T>());
    detail::ExpectObject(document, root);
    T record{};
    detail::ReadRecord(document, record, root);
    return record;
}

}  // namespace json
