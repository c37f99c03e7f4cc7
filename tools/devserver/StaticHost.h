#pragma once

#include "CardPictures.h"
#include "Fixtures.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::devserver {

// The content delivery side: below "/static/", the game library documents of the catalog
// ("library/<version>.json"), the art bundles packed at start from the source folders of
// data/devserver/static/bundles/ ("<name>.bundle", each folder packed as the build packs the
// shipped ones, so the game library's records carry their CRCs and sizes; the sources
// themselves are not served), the generated card pictures (CardPictures) and the other files of
// data/devserver/static/. Empty path segments are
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

    // The packed art bundles by file name ("modifiers.bundle").
    const std::map<std::string, std::string>& Bundles() const { return _bundles; }

    // The folder below the static one that holds the bundle sources.
    static constexpr const char* BundleSources = "bundles";

private:
    const Fixtures& _fixtures;
    std::filesystem::path _folder;
    std::map<std::string, std::string> _bundles;
    CardPictures _pictures;
};

}  // namespace kestrune::devserver
