#pragma once

#include <string>

namespace kestrune::caching {

// Turns a picture into what one context of one format needs.
class IContextHandler {
public:
    virtual ~IContextHandler() = default;

    // The key of the file to fetch for the picture's key.
    virtual std::string ParseKey(const std::string& key) = 0;
};

}  // namespace kestrune::caching
