/*
 * Keeps one host string for the whole process, which SetHost replaces and Host returns by
 * reference.
 */
#include "content/cache/FileCacheConfiguration.h"

#include <utility>

namespace kestrune::caching {
namespace {

std::string& StoredHost() {
    // Built on first use, so static initialization order does not matter to callers.
    static std::string host;
    return host;
}

}  // namespace

const std::string& FileCacheConfiguration::Host() { return StoredHost(); }

void FileCacheConfiguration::SetHost(std::string host) { StoredHost() = std::move(host); }

}  // namespace kestrune::caching
