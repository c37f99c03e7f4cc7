/*
 * Splits and joins keys by plain searches for the last "/" and the last ".", without touching the
 * file system.
 */
#include "content/cache/KeyPath.h"

namespace kestrune::caching {

std::string KeyPath::Combine(std::string_view path, std::string_view name) {
    if (path.empty() || name.starts_with('/')) return std::string(name);
    std::string joined(path);
    if (!joined.ends_with('/')) joined += '/';
    joined += name;
    return joined;
}

std::string KeyPath::ChangeExtension(std::string_view key, std::string_view extension) {
    const std::size_t slash = key.rfind('/');
    const std::size_t dot = key.rfind('.');
    // A dot in a folder name is no extension: in "v1.2/hero" the last dot comes before the last
    // slash, so ".ktx2" is appended and gives "v1.2/hero.ktx2".
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    std::string changed(hasExtension ? key.substr(0, dot) : key);
    changed += extension;
    return changed;
}

// The returned view points into the caller's text, which must outlive it.
std::string_view KeyPath::GetFileName(std::string_view key) {
    const std::size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

std::string_view KeyPath::GetFileNameWithoutExtension(std::string_view key) {
    const std::string_view name = GetFileName(key);
    // Without a dot, rfind gives npos and substr keeps the whole name; "hero.min.jpg" gives
    // "hero.min".
    return name.substr(0, name.rfind('.'));
}

std::string_view KeyPath::GetDirectoryName(std::string_view key) {
    const std::size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash);
}

}  // namespace kestrune::caching
