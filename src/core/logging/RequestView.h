#pragma once

#include <optional>
#include <string>

namespace vornhald::debugging {

// What the request log reads of a web request: its HTTP method, its URL and, once answered,
// the downloaded text (none when nothing was downloaded).
struct RequestView {
    std::string method;
    std::string url;
    std::optional<std::string> downloadedText;
};

}  // namespace vornhald::debugging
