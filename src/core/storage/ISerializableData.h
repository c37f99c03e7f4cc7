#pragma once

#include <string>

namespace vornhald::storage {

// Data that knows its own stored text.
class ISerializableData {
public:
    virtual ~ISerializableData() = default;

    virtual std::string Serialize() const = 0;
};

}  // namespace vornhald::storage
