#pragma once

#include "platform/engine/core/Object.h"

#include <string>

namespace engine {

// A text or binary file shipped as an asset; bytes() and text() are the same bytes.
class TextAsset : public Object {
public:
    explicit TextAsset(std::string bytes, std::string name = {});

    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
