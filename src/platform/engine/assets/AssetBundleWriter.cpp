/*
 * Turns a set of in-memory files into one zip archive, itself held in memory until the caller
 * writes it out. PackFolder reads a directory into such a set and hands it to Pack, which sorts
 * and checks the paths, folds side files into a JSON manifest, and passes the manifest and the
 * assets to ZipWriter. ZipWriter wraps one libzip archive over a growing buffer: Add is called per
 * entry, then Finish once to get the bytes. WriteAtomically stands apart and writes whatever bytes
 * it is given.
 */
#include "platform/engine/assets/AssetBundleWriter.h"

#include "platform/engine/assets/AssetBundleDecoder.h"
#include "platform/json/Value.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = "manifest.json";
constexpr std::string_view kOptionsSuffix = ".meta.json";
// 1980-01-01, the earliest time a zip entry can carry.
constexpr time_t kFixedTime = 315532800;

// Accepts relative paths with '/' between real names, so that no entry points outside the folder
// it is unpacked into: "a/b.png" passes, while "/a", "a//b" and "a/../b" do not.
bool IsSafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // With <= a trailing slash is caught as well: for "a/" start becomes 2, equal to the size, and
    // the empty last part is refused.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ZipWriter {
public:
    ZipWriter() {
        zip_error_t error;
        zip_error_init(&error);
        source_ = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (source_ == nullptr) Fail(&error);
        // The archive takes over one reference to the source once it opens; this extra one keeps
        // the buffer readable in Finish after zip_close has released the other.
        zip_source_keep(source_);
        archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error);
        if (archive_ == nullptr) {
            zip_source_free(source_);
            Fail(&error);
        }
        zip_error_fini(&error);
    }
    ~ZipWriter() {
        // Still set only when zip_close was not reached or failed; the entries are then dropped
        // without being written.
        if (archive_ != nullptr) zip_discard(archive_);
        if (source_ != nullptr) zip_source_free(source_);
    }
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // `bytes` must stay alive until Finish.
    void Add(const std::string& path, const std::string& bytes) {
        zip_source_t* data = zip_source_buffer(archive_, bytes.data(), bytes.size(), 0);
        if (data == nullptr) throw std::runtime_error(zip_strerror(archive_));
        const zip_int64_t index = zip_file_add(archive_, path.c_str(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // libzip takes ownership of the data source only when the add succeeds, so a failed
            // add has to free it here.
            zip_source_free(data);
            throw std::runtime_error(zip_strerror(archive_));
        }
        zip_file_set_mtime(archive_, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }

    std::string Finish() {
        // Entry data is read only now, which is why the added strings must live this long. Success
        // also frees the archive, so archive_ is cleared to keep the destructor from discarding it
        // a second time.
        if (zip_close(archive_) != 0) throw std::runtime_error(zip_strerror(archive_));
        archive_ = nullptr;
        if (zip_source_open(source_) != 0) throw std::runtime_error("cannot reopen the bundle");
        zip_source_seek(source_, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(source_);
        zip_source_seek(source_, 0, SEEK_SET);
        // The clamp keeps a failed tell (-1) from becoming a huge allocation.
        std::string bytes(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)), '\0');
        const zip_int64_t read = zip_source_read(source_, bytes.data(), bytes.size());
        zip_source_close(source_);
        if (read != size) throw std::runtime_error("cannot read the packed bundle back");
        return bytes;
    }

private:
    [[noreturn]] static void Fail(zip_error_t* error) {
        // Copied before zip_error_fini, which may free the text.
        const std::string text = zip_error_strerror(error);
        zip_error_fini(error);
        throw std::runtime_error("cannot make a zip archive: " + text);
    }

    zip_source_t* source_ = nullptr;
    zip_t* archive_ = nullptr;
};

}  // namespace

std::string AssetBundleWriter::Pack(const std::string& name, std::vector<File> files) {
    // Has to come before any pointer is taken: byPath and packed point into files, which must not
    // be reordered or resized from here on.
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.path < b.path; });
    std::map<std::string, const File*> byPath;
    for (const File& file : files) {
        // Only the top-level manifest name is reserved; "ui/manifest.json" is an ordinary asset.
        if (!IsSafePath(file.path) || file.path == kManifest) {
            throw std::invalid_argument("bundle '" + name + "': bad path '" + file.path + "'");
        }
        if (!byPath.emplace(file.path, &file).second) {
            throw std::invalid_argument("bundle '" + name + "': '" + file.path + "' twice");
        }
    }
    json::Value assets = json::Value::array();
    std::vector<const File*> packed;
    for (const File& file : files) {
        if (AssetBundleDecoder::IsOptionsFile(file.path)) continue;
        json::Value entry = {
            {"path", file.path},
            {"type", AssetBundleDecoder::NameOf(AssetBundleDecoder::KindForPath(file.path))}};
        // For "ui/a.png" this looks up "ui/a.png.meta.json"; an asset without a side file gets no
        // "options" key.
        const auto options = byPath.find(file.path + std::string(kOptionsSuffix));
        if (options != byPath.end()) {
            json::Value read;
            try {
                read = json::Parse(options->second->bytes);
            } catch (const std::exception& error) {
                throw std::invalid_argument("bundle '" + name + "': " + options->first + ": " +
                                            error.what());
            }
            if (!read.is_object()) {
                throw std::invalid_argument("bundle '" + name + "': " + options->first +
                                            " is no JSON object");
            }
            if (const auto type = read.find("type"); type != read.end()) {
                if (!type->is_string() ||
                    !AssetBundleDecoder::KindNamed(type->get<std::string>())) {
                    throw std::invalid_argument("bundle '" + name + "': " + options->first +
                                                " names an unknown type");
                }
                // Replaces the kind derived from the path. The copy precedes the erase, which
                // invalidates the iterator; what remains in read is options only, possibly an
                // empty object.
                entry["type"] = *type;
                read.erase("type");
            }
            entry["options"] = std::move(read);
        }
        assets.push_back(std::move(entry));
        packed.push_back(&file);
    }
    const std::string manifest = json::DumpPretty({{"name", name}, {"assets", std::move(assets)}});

    ZipWriter zip;
    zip.Add(kManifest, manifest);
    for (const File* file : packed) zip.Add(file->path, file->bytes);
    return zip.Finish();
}

std::string AssetBundleWriter::PackFolder(const fs::path& folder, const std::string& name) {
    if (!fs::is_directory(folder)) {
        throw std::invalid_argument("bundle '" + name + "': no folder " + folder.string());
    }
    std::vector<File> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (!item.is_regular_file()) continue;
        // generic_string gives '/' on every platform, as IsSafePath demands. The order of
        // iteration is unspecified, but Pack sorts.
        files.push_back({fs::relative(item.path(), folder).generic_string(), ReadAll(item.path())});
    }
    return Pack(name, std::move(files));
}

void AssetBundleWriter::WriteAtomically(const std::string& bytes, const fs::path& out) {
    fs::path temporary = out;
    temporary += ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the check, so that an error in flushing the last buffered bytes is seen
        // too.
        file.close();
        if (!file) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    fs::rename(temporary, out, error);
    if (error) {
        fs::remove(temporary, error);
        throw std::runtime_error("cannot write " + out.string());
    }
}

}  // namespace engine
