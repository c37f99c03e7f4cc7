#pragma once

#include <string>

namespace vornhald::assets {

// The content delivery endpoint's URLs, as the server client core builds them from its
// authorisation data. The server client registers itself with WebAssetBundleLoader once it
// exists, so that the bundle code does not reach into that subsystem.
class IStaticUrlSource {
public:
    virtual ~IStaticUrlSource() = default;

    // The endpoint's base URL, "/" and `partialUrl`.
    virtual std::string GetFullStaticUrl(const std::string& partialUrl) const = 0;
};

}  // namespace vornhald::assets
