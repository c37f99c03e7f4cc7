#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vornhald::config {

// The game library versions this build asks for, and the rules for version texts: the
// production library is the empty version, shown as "production". A missing version
// (std::nullopt) is what other code would hand over as "no version at all".
class LibraryData {
public:
    static constexpr const char* PRODUCTION_LIBVER = "";
    static constexpr const char* PREPROD_LIBVER = "preprod";
    static constexpr const char* TRY_LIBVER = "try";
    static constexpr const char* PRODUCTION_LIBVER_FOR_SHOW = "production";

    LibraryData() = default;
    LibraryData(std::string embeddedLibver, std::string mainLibver, std::string assetVariant)
        : _embeddedLibver(std::move(embeddedLibver)),
          _mainLibver(std::move(mainLibver)),
          _assetVariant(std::move(assetVariant)) {}

    // The version of the library copy shipped with the build.
    const std::string& EmbeddedLibver() const { return _embeddedLibver; }
    // The library version of the main mode, sent with the start-up and A/B start requests.
    const std::string& MainLibver() const { return _mainLibver; }
    // The asset variant preferred for asset bundles; empty for none.
    const std::string& AssetVariant() const { return _assetVariant; }

    // "production" and the empty text are the same version. Throws "invalid libver" when either
    // is missing.
    static bool AreLibversEqual(const std::optional<std::string>& libver1,
                                const std::optional<std::string>& libver2);
    static bool IsProductionLibver(const std::string& libver) {
        return libver == PRODUCTION_LIBVER;
    }
    static bool IsTryLibver(const std::string& libver) { return libver == TRY_LIBVER; }
    bool IsEmbeddedLibver(const std::string& libver) const { return libver == _embeddedLibver; }
    bool IsMainLibver(const std::string& libver) const { return libver == _mainLibver; }

    // Missing gives "null", the empty version "production", anything else itself.
    static std::string GetLibverForShow(const std::optional<std::string>& libver);
    // "production" gives the empty version, anything else itself; throws "invalid libver" when
    // missing.
    static std::string GetLibverForData(const std::optional<std::string>& libver);

private:
    std::string _embeddedLibver;
    std::string _mainLibver;
    std::string _assetVariant;
};

}  // namespace vornhald::config
