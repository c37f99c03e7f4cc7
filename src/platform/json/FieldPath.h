#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace json::detail {

// Where the reader stands in the document, for error messages: a chain of stack-allocated
// steps from the record's type name down to the field or element being read.
class FieldPath {
public:
    explicit FieldPath(std::string_view root) : key_(root) {}
    FieldPath(const FieldPath& parent, std::string_view key) : parent_(&parent), key_(key) {}
    FieldPath(const FieldPath& parent, std::size_t index)
        : parent_(&parent), index_(index), isIndex_(true) {}

    // "ArenaLibItem.tiers[2]".
    std::string ToString() const;

private:
    const FieldPath* parent_ = nullptr;
    std::string_view key_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

}  // namespace json::detail
