/*
 * Declares a record that mixes integer widths, floats, an enum, optionals and nested lists, and
 * names its fields to the JSON field macros.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Fields.h"

// A record with a field of every kind the field reader knows, for the JSON and CBOR harnesses.
namespace fuzz {

enum class EFuzzKind : std::int32_t { One = 1, Two = 2 };

// Most defaults are not zero or empty, so a field left at its default can be told from one read as
// zero.
struct FuzzRecord {
    struct Inner {
        int level = 3;
        std::string label = "bronze";
        std::optional<std::vector<float>> weights;
    };

    int id = 7;
    std::string name = "record";
    EFuzzKind kind = EFuzzKind::Two;
    bool enabled = true;
    float speed = 1.5f;
    double ratio = 0.25;
    std::int8_t small = 0;
    std::uint16_t port = 0;
    std::int64_t stamp = -1;
    std::uint64_t big = 0;
    std::vector<int> counts{1, 2};
    std::optional<std::string> note;
    Inner inner;
    std::optional<Inner> extra;
    std::vector<Inner> items;
    std::vector<std::vector<double>> grid;
};

// Inner is described before the record whose inner, extra and items fields contain it. A new
// member needs an entry in its list to take part.
JSON_FIELDS(FuzzRecord::Inner, level, label, weights)
JSON_FIELDS(FuzzRecord, id, name, kind, enabled, speed, ratio, small, port, stamp, big, counts,
            note, inner, extra, items, JSON_KEY(grid, "grid"))

}  // namespace fuzz
