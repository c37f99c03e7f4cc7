/*
 * Chooses which file of a bundle to use and derives the numeric CRC, the dependencies and the
 * short file name from it. Every method reads the file through bundleFile, which keeps its choice
 * in _file, so later changes to `file` or `variant` have no effect once a non-empty file is
 * chosen.
 */
#include "core/library/BundleLibItem.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vornhald::library {

namespace {

// The cast matters: std::isspace is undefined for a negative char other than EOF.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal digits with optional surrounding blanks, no prefix or sign.
std::uint32_t ParseHexCrc(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) throw std::runtime_error("bundle crc '' is not a hexadecimal number");
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            throw std::runtime_error("bundle crc '" + std::string(text) +
                                     "' is not a hexadecimal number");
        }
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Testing after each digit keeps value within 32 bits before the next multiplication, so
        // the 64-bit sum cannot wrap. "1FFFFFFFF" throws at its ninth digit, while leading zeros
        // may make a valid text longer than eight.
        if (value > 0xFFFFFFFFu) {
            throw std::runtime_error("bundle crc '" + std::string(text) + "' does not fit 32 bits");
        }
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

const BundleLibItemFile& BundleLibItem::bundleFile() {
    // An empty _file doubles as the mark for "not chosen yet".
    if (!_file.IsEmpty()) return _file;
    if (!PREFERRED_ASSET_VARIANT.empty() && !variant.empty()) {
        const auto match = std::find_if(variant.begin(), variant.end(), [](const auto& candidate) {
            return candidate.type == PREFERRED_ASSET_VARIANT;
        });
        if (match != variant.end()) _file = *match;
        return _file;
    }
    _file = file;
    return _file;
}

const std::vector<std::string>& BundleLibItem::GetDependencies() {
    return bundleFile().dependencies;
}

std::vector<std::string> BundleLibItem::GetDependencies(std::string_view filter) {
    std::vector<std::string> matching;
    for (const auto& dependency : GetDependencies()) {
        if (dependency.starts_with(filter)) matching.push_back(dependency);
    }
    return matching;
}

const std::string& BundleLibItem::GetFileNameFromUrl() {
    if (!_fileName.empty()) return _fileName;
    std::string_view name = bundleFile().binary;
    const auto slash = name.rfind('/');
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const auto dot = name.rfind('.');
    // Only the last extension goes: "ui/main.en.bundle" gives "main.en".
    if (dot != std::string_view::npos) name = name.substr(0, dot);
    _fileName = name;
    return _fileName;
}

void BundleLibItem::PostLoad() {
    const auto& chosen = bundleFile();
    // Without a usable CRC text, crc keeps the value it was read with from the document.
    if (chosen.crc.empty() || chosen.crc == "undefined") return;
    crc = ParseHexCrc(chosen.crc);
}

}  // namespace vornhald::library
