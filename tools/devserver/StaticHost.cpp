/*
 * Answers static paths from memory first and from disk last. The constructor resolves the folder
 * and packs the bundles once, so changed sources need a new StaticHost. Serve cleans the path,
 * then tries fixture documents, packed bundles, card pictures and finally real files, and reports
 * failures as a status in the returned File. The fixtures are held by reference and must outlive
 * the host.
 */
#include "StaticHost.h"

#include "platform/engine/assets/AssetBundleWriter.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace kestrune::devserver {
namespace {

namespace fs = std::filesystem;

std::string TypeOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".ktx2") return "image/ktx2";
    if (extension == ".png") return "image/png";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// Compares whole path components: "/static-old/x" seen from "/static" is "../static-old/x" and is
// rejected, although it shares the text prefix.
bool Inside(const fs::path& file, const fs::path& folder) {
    const auto relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

}  // namespace

StaticHost::StaticHost(const Fixtures& fixtures, fs::path folder)
    : _fixtures(fixtures), _folder(std::move(folder)), _pictures(fixtures) {
    std::error_code error;
    // Serve compares resolved file paths with _folder, so the folder must be resolved too, or a
    // link in its own path would make its files seem outside.
    const auto canonical = fs::canonical(_folder, error);
    if (!error) _folder = canonical;
    const fs::path sources = _folder / BundleSources;
    if (!fs::is_directory(sources, error)) return;
    for (const auto& item : fs::directory_iterator(sources)) {
        if (!item.is_directory()) continue;
        const std::string name = item.path().filename().string();
        _bundles[name + ".bundle"] = engine::AssetBundleWriter::PackFolder(item.path(), name);
    }
}

StaticHost::File StaticHost::Serve(std::string_view path) const {
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        start = end + 1;
        if (segment.empty()) continue;
        if (segment == "." || segment == ".." || segment.find('\\') != std::string_view::npos ||
            segment.find('\0') != std::string_view::npos)
            return {403, "refused", "text/plain"};
        segments.emplace_back(segment);
    }
    if (segments.empty()) return {404, "not found", "text/plain"};

    std::string joined;
    for (const auto& segment : segments) joined += (joined.empty() ? "" : "/") + segment;
    // A fixture document hides a bundle, picture or file of the same path.
    if (const std::string* document = _fixtures.DocumentAt(joined))
        return {200, *document, "application/json"};
    if (segments.size() == 1) {
        if (const auto bundle = _bundles.find(joined); bundle != _bundles.end())
            return {200, bundle->second, "application/octet-stream"};
        if (auto picture = _pictures.Serve(joined))
            return {200, std::move(picture->body), std::move(picture->contentType)};
    }
    // Must follow the bundle lookup and precede the disk lookup, which would otherwise find the
    // source files.
    if (segments.front() == BundleSources) return {404, "not found", "text/plain"};

    fs::path file = _folder;
    for (const auto& segment : segments) file /= segment;
    std::error_code error;
    // Follows links, so the check below judges where the file really lies; a missing file fails
    // here and gives 404.
    const auto real = fs::canonical(file, error);
    if (error || !fs::is_regular_file(real, error)) return {404, "not found", "text/plain"};
    if (!Inside(real, _folder)) return {403, "refused", "text/plain"};
    std::ifstream in(real, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) return {500, "cannot read", "text/plain"};
    return {200, text.str(), TypeOf(real)};
}

}  // namespace kestrune::devserver
