/*
 * Converts library versions between the text shown to people and the text used in data, and
 * compares them. Comparison and conversion to data share the same two steps: reject a missing
 * version, then map the shown name to the empty text.
 */
#include "core/config/LibraryData.h"

#include <stdexcept>

namespace vornhald::config {
namespace {

const std::string& RequireLibver(const std::optional<std::string>& libver) {
    if (!libver) throw std::runtime_error("invalid libver");
    return *libver;
}

std::string ForData(const std::string& libver) {
    return libver == LibraryData::PRODUCTION_LIBVER_FOR_SHOW ? LibraryData::PRODUCTION_LIBVER
                                                             : libver;
}

}  // namespace

bool LibraryData::AreLibversEqual(const std::optional<std::string>& libver1,
                                  const std::optional<std::string>& libver2) {
    const std::string& first = RequireLibver(libver1);
    const std::string& second = RequireLibver(libver2);
    // Both sides are normalised first, so "production" equals "" while "try" and "preprod" still
    // differ.
    return ForData(first) == ForData(second);
}

std::string LibraryData::GetLibverForShow(const std::optional<std::string>& libver) {
    if (!libver) return "null";
    // Only the empty text needs translating; "production" itself falls through and comes back
    // unchanged.
    if (IsProductionLibver(*libver)) return PRODUCTION_LIBVER_FOR_SHOW;
    return *libver;
}

std::string LibraryData::GetLibverForData(const std::optional<std::string>& libver) {
    return ForData(RequireLibver(libver));
}

}  // namespace vornhald::config
