#pragma once

#include <memory>

namespace vornhald::plugins {

class ILetterbox;

class LetterboxFactory {
public:
    // Null: the Android build fills the screen and has no letterbox.
    static std::unique_ptr<ILetterbox> Create();
};

}  // namespace vornhald::plugins
