#pragma once

#include <string>

namespace vornhald::plugins {

// Copies text to the system clipboard, through the implementation its factory picks at first
// use.
class Clipboard {
public:
    static void Push(const std::string& message);
};

}  // namespace vornhald::plugins
