#pragma once

#include <string>

namespace kestrune::caching {

// Where downloads of the file cache come from: the static-content base URL, ending with "/".
// Empty until the loading sequence sets it.
class FileCacheConfiguration {
public:
    static const std::string& Host();
    static void SetHost(std::string host);
};

}  // namespace kestrune::caching
