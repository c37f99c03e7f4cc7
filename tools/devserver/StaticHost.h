#pragma once

#include "Fixtures.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::devserver {

// The content delivery side: below "/static/", the game library documents of the catalog
// ("library/<version>.json") and the files of data/devserver/static/. Empty path segments are
// skipped (clients join the base and the sub path with a doubled slash); a path with a "." or
// ".." segment, or one that leads out of the folder through a link, is refused.
class StaticHost {
public:
    struct File {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
    };

    StaticHost(const Fixtures& fixtures, std::filesystem::path folder);

    // `path` is the decoded request path after "/static/".
    File Serve(std::string_view path) const;

private:
    const Fixtures& _fixtures;
    std::filesystem::path _folder;
};

}  // namespace kestrune::devserver
