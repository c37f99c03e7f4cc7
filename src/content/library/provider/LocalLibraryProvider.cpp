/*
 * Finds a game library document on the device and keeps the stored copy there up to date.
 * TryGetLibrariesData uses the copy in the persistent folder if it can; otherwise it restores that
 * copy from the streaming assets and reads it again. The restore is a chain of callbacks: read the
 * shipped file list, choose a locale, transfer the file, record version and origin, then return to
 * ContinueWithStoredCopy. Its steps capture shared_from_this(), so a provider must be owned by a
 * shared_ptr. The copy, its origin URL and the library version code are stored separately, which
 * makes the order of writes matter.
 */
#include "content/library/provider/LocalLibraryProvider.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "content/library/ILibrarySettings.h"
#include "content/library/LibrariesData.h"
#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/storage/UniversalFile.h"
#include "platform/crypto/Gzip.h"
#include "platform/engine/core/Paths.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/DownloadHandlerFile.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "platform/json/FieldSerializer.h"

namespace kestrune::library::provider {

namespace {

using vornhald::storage::UniversalFile;

std::string GetPersistentFolderPath() {
    return engine::Paths::persistentDataPath() + "/" +
           LocalLibraryProvider::LIBRARY_PERSISTENT_FOLDER;
}

std::string GetPersistentFilePath() {
    return GetPersistentFolderPath() + "/" + LocalLibraryProvider::LIBRARY_PERSISTENT_FILENAME;
}

std::string GetStreamingAssetPath(std::string_view fileName) {
    return engine::Paths::streamingAssetsPath() + "/" + std::string(fileName);
}

// Changes ASCII letters only, whatever the C locale: "EN" becomes "en", and other bytes pass
// through. The result is compared exactly with the `locale` entries of the file list.
std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return text;
}

// Preference changes reach the disk at once: the stored origin must never outlive or trail
// the stored copy it describes.
void SavePreferences() {
    try {
        engine::PlayerPrefs::Save();
    } catch (const std::exception& error) {
        // A failed save is logged and the caller carries on, so neither a restore nor a backup
        // stops because of it.
        VH_LOG_WARNING(fmt::format("saving preferences failed: {}", error.what()));
    }
}

void StoreLibraryUrl(const std::string& url) {
    engine::PlayerPrefs::SetString(LocalLibraryProvider::LIBRARY_URL_PLAYER_PREFS_KEY, url);
    SavePreferences();
}

void DeleteLibraryUrl() {
    engine::PlayerPrefs::DeleteKey(LocalLibraryProvider::LIBRARY_URL_PLAYER_PREFS_KEY);
    SavePreferences();
}

bool FileHolds(const std::string& path, std::span<const std::uint8_t> bytes) {
    try {
        const std::vector<std::uint8_t> written = UniversalFile::LoadBytes(path);
        // The form with both end iterators also compares lengths, so a truncated file counts as
        // different instead of matching as a prefix.
        return std::equal(written.begin(), written.end(), bytes.begin(), bytes.end());
    } catch (const std::exception&) {
        // A file that cannot be read counts as not holding the bytes, which WriteWholeFile turns
        // into its own error.
        return false;
    }
}

// The file storage logs a failed write rather than raising it; reading the file back is how
// a caller learns whether it now holds the bytes. A failed write keeps the old file whole.
void WriteWholeFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    UniversalFile::Save(path, bytes);
    if (!FileHolds(path, bytes)) throw std::runtime_error("cannot write " + path);
}

// Returns a view and not a copy, so the text must outlive every use of the result.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool ExtractGzipToFile(crypto::ByteView compressed, const std::string& destination) {
    try {
        // Decompression finishes in memory before the write starts, so damaged gzip data throws
        // while the destination is still untouched.
        WriteWholeFile(destination, crypto::GzipDecompress(compressed));
        return true;
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("extracting gzip to file failed: {}", error.what()));
        return false;
    }
}

// Reading the source has its own try block; the errors of unpacking and writing are already
// handled and logged in ExtractGzipToFile. Either way the caller gets just true or false.
bool ExtractGzipFileToFile(const std::string& source, const std::string& destination) {
    std::vector<std::uint8_t> compressed;
    try {
        compressed = UniversalFile::LoadBytes(source);
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("extracting gzip to file failed: {}", error.what()));
        return false;
    }
    return ExtractGzipToFile(compressed, destination);
}

bool CopyFile(const std::string& source, const std::string& destination) {
    try {
        // The source is read completely before the destination is written, so a missing source
        // leaves the old destination in place.
        WriteWholeFile(destination, UniversalFile::LoadBytes(source));
        return true;
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("file copying failed: {}", error.what()));
        return false;
    }
}

void CreateDestinationFolder(const std::string& destination) {
    try {
        // An existing folder is no error here. A failure is only logged, because the transfer that
        // follows decides whether the restore succeeds.
        std::filesystem::create_directories(std::filesystem::path(destination).parent_path());
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("failed to create directory: {}", error.what()));
    }
}

}  // namespace

LocalLibraryProvider::LocalLibraryProvider(std::shared_ptr<ILibrarySettings> settings)
    : LocalLibraryProvider(std::move(settings), LibraryFileType::Gz, FileLoaderType::WebRequest) {}

LocalLibraryProvider::LocalLibraryProvider(std::shared_ptr<ILibrarySettings> settings,
                                           LibraryFileType streamingAssetsLibraryFileType,
                                           FileLoaderType streamingAssetsFileLoaderType)
    : _settingsController(std::move(settings)),
      _streamingAssetsLibraryFileType(streamingAssetsLibraryFileType),
      _streamingAssetsFileLoaderType(streamingAssetsFileLoaderType) {
    if (!_settingsController) throw std::invalid_argument("LocalLibraryProvider: no settings");
}

void LocalLibraryProvider::TryGetLibrariesData(DoneCallback onDone) {
    VH_LOG("TryGetLibrariesData");
    // The stored code is the app version that last completed a restore. With 41 stored and app
    // version 42 the shipped file replaces the copy; with 42 stored the copy is tried first.
    if (_settingsController->LibVersionCode() < GetAppVersionCode()) {
        VH_LOG_WARNING("local library version mismatch");
        RestoreThenContinue(std::move(onDone));
        return;
    }
    ContinueWithStoredCopy(false, std::move(onDone));
}

// Runs once or twice per request. With `restored` false, a missing origin or unreadable copy
// starts a restore, which comes back here with true. The second pass reports whatever it finds, so
// a request makes at most one restore and cannot loop.
void LocalLibraryProvider::ContinueWithStoredCopy(bool restored, DoneCallback onDone) {
    const std::string url = engine::PlayerPrefs::GetString(LIBRARY_URL_PLAYER_PREFS_KEY);
    if (url.empty()) {
        VH_LOG_WARNING("failed to get source url of PersistentData libraries");
        if (!restored) {
            RestoreThenContinue(std::move(onDone));
            return;
        }
    }
    // On the second pass this is reached even with an empty URL. The callback may therefore
    // receive null data, an empty URL or both, and has to check them, as LoadDataFromLocal does.
    std::shared_ptr<LibrariesData> data = LoadFromPersistentData();
    if (!data) {
        VH_LOG_WARNING("getting libraries data from PersistentData failed");
        if (!restored) {
            RestoreThenContinue(std::move(onDone));
            return;
        }
    }
    if (onDone)
        onDone(std::move(data), url, restored ? LibrarySource::Embed : LibrarySource::Cache);
}

void LocalLibraryProvider::RestoreThenContinue(DoneCallback onDone) {
    // The captured `self` keeps the provider alive while a web request is pending;
    // LoadDataFromLocal drops its own pointer as soon as it returns. The lambda is mutable so that
    // `onDone` can be moved out of it.
    RestoreFromStreamingAssets([self = shared_from_this(), onDone = std::move(onDone)]() mutable {
        self->ContinueWithStoredCopy(true, std::move(onDone));
    });
}

void LocalLibraryProvider::RestoreFromStreamingAssets(Completion onDone) {
    VH_LOG("recovering library file from StreamingAssets...");
    // The list comes first because it decides which locale's file is used and later supplies the
    // origin of that file.
    ReadLibraryFileList([self = shared_from_this(), onDone = std::move(onDone)]() mutable {
        self->RestoreWithFileList(std::move(onDone));
    });
}

void LocalLibraryProvider::RestoreWithFileList(Completion onDone) {
    // Without the shipped list there is no file to choose: the restore fails before it
    // changes the player's locale, the stored copy or its origin.
    if (!_libraryFileList) {
        VH_LOG_WARNING("library file recovering failed");
        onDone();
        return;
    }
    std::string localeCode = ToLower(_settingsController->Locale());
    // If the list has no file for the player's locale, the list's default takes over and is saved
    // as the player's setting. With files for "en" and "ru" and default "en", a player set to "DE"
    // is lowered to "de", switched to "en" and given Library_en.
    if (!HasFileForLocale(localeCode)) {
        localeCode = _libraryFileList->response.localeDefault;
        _settingsController->SetLocale(localeCode);
    }
    const char* extension = _streamingAssetsLibraryFileType == LibraryFileType::Gz ? "bin" : "txt";
    const std::string source = GetStreamingAssetPath("Library_" + localeCode + "." + extension);
    const std::string destination = GetPersistentFilePath();
    VH_LOG("src: " + source);
    VH_LOG("dest: " + destination);
    CreateDestinationFolder(destination);
    // The origin is removed before the copy is touched. If the transfer fails or the app stops
    // midway, the next request finds no origin and restores again instead of pairing the old URL
    // with an uncertain file.
    DeleteLibraryUrl();
    Transfer(source, destination,
             [self = shared_from_this(), localeCode, onDone = std::move(onDone)](bool success) {
                 self->FinishRestore(success, localeCode, onDone);
             });
}

void LocalLibraryProvider::FinishRestore(bool success, const std::string& localeCode,
                                         const Completion& onDone) {
    // A failed transfer leaves the version code unchanged, so an outdated copy still counts as
    // outdated at the next request. `onDone` runs all the same, because the chain has to reach the
    // caller's callback.
    if (!success) {
        VH_LOG_WARNING("library file recovering failed");
        onDone();
        return;
    }
    VH_LOG("library file recovering successfully complete");
    // Recorded only now that the new file is in place; setting it earlier would make an old copy
    // pass the version check.
    _settingsController->SetLibVersionCode(GetAppVersionCode());
    const std::string url = GetSourceUrl(localeCode);
    // Without a URL the origin stays deleted, so the second pass reports an empty one and the next
    // request starts another restore.
    if (url.empty()) {
        VH_LOG_WARNING("failed to get source url for recovered library file");
    } else {
        VH_LOG("saving library source url: " + url);
        StoreLibraryUrl(url);
    }
    onDone();
}

// Chooses between four routes by loader and file type. The File routes call `onDone` before
// returning, while the web routes call it when the request completes, so callers must not rely on
// either timing.
void LocalLibraryProvider::Transfer(const std::string& source, const std::string& destination,
                                    TransferCallback onDone) {
    const bool compressed = _streamingAssetsLibraryFileType == LibraryFileType::Gz;
    if (_streamingAssetsFileLoaderType == FileLoaderType::File) {
        onDone(compressed ? ExtractGzipFileToFile(source, destination)
                          : CopyFile(source, destination));
        return;
    }
    // A compressed body is collected in memory and unpacked from there, so it needs no file
    // handler. Plain text can go straight to the destination file.
    if (compressed) {
        ReadStreamingAsset(
            source, nullptr,
            [destination, onDone = std::move(onDone)](std::shared_ptr<engine::WebRequest> request) {
                if (!request) {
                    onDone(false);
                    return;
                }
                onDone(ExtractGzipToFile(BytesOf(request->downloadHandler()->data()), destination));
            });
        return;
    }
    // The file handler takes the destination's place only once the body arrived whole.
    ReadStreamingAsset(source, std::make_shared<engine::DownloadHandlerFile>(destination),
                       [onDone = std::move(onDone)](std::shared_ptr<engine::WebRequest> request) {
                           onDone(request != nullptr);
                       });
}

// Runs `onDone` whether or not the list could be read. The outcome shows only in
// `_libraryFileList`, which RestoreWithFileList checks before using it.
void LocalLibraryProvider::ReadLibraryFileList(Completion onDone) {
    const std::string path = GetStreamingAssetPath(LIBRARY_LIST_STREAMING_ASSETS_FILENAME);
    if (_streamingAssetsFileLoaderType == FileLoaderType::WebRequest) {
        ReadStreamingAsset(path, nullptr,
                           [self = shared_from_this(), onDone = std::move(onDone)](
                               std::shared_ptr<engine::WebRequest> request) {
                               if (request) {
                                   self->ParseLibraryFileList(request->downloadHandler()->text());
                               }
                               onDone();
                           });
        return;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = UniversalFile::LoadBytes(path);
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("reading library list failed: {}", error.what()));
        onDone();
        return;
    }
    ParseLibraryFileList(std::string(bytes.begin(), bytes.end()));
    onDone();
}

void LocalLibraryProvider::ParseLibraryFileList(const std::string& text) {
    try {
        // The assignment happens only after parsing succeeds, so malformed text leaves the member
        // as it was.
        _libraryFileList = json::FromJson<LibraryGetFileListResponseData>(text);
    } catch (const std::exception&) {
        VH_LOG_WARNING("json parsing failed");
    }
}

bool LocalLibraryProvider::HasFileForLocale(const std::string& localeCode) const {
    // The list must be present, which RestoreWithFileList makes sure of before calling. The
    // comparison is exact, hence the lowered locale code.
    const auto& files = _libraryFileList->response.files;
    return std::any_of(files.begin(), files.end(),
                       [&](const auto& file) { return file.locale == localeCode; });
}

// Uses the `fileName` of the first entry for the locale as the origin of a shipped copy. A missing
// list, entry or name gives an empty string, each with its own log line.
std::string LocalLibraryProvider::GetSourceUrl(const std::string& localeCode) const {
    if (!_libraryFileList) {
        VH_LOG_WARNING("invalid data");
        return {};
    }
    const auto& files = _libraryFileList->response.files;
    const auto found = std::find_if(files.begin(), files.end(),
                                    [&](const auto& file) { return file.locale == localeCode; });
    if (found == files.end()) {
        VH_LOG_WARNING("file data not found for locale: " + localeCode);
        return {};
    }
    if (found->fileName.empty()) {
        VH_LOG_WARNING("fileName not defined for locale: " + localeCode);
        return {};
    }
    return found->fileName;
}

void LocalLibraryProvider::ReadStreamingAsset(
    const std::string& path, std::shared_ptr<engine::DownloadHandler> downloadHandler,
    RequestCallback onDone) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(path);
    // The handler has to be in place before the request is sent. With null, the request keeps its
    // own handler, and callers read the body from that.
    if (downloadHandler) request->SetDownloadHandler(std::move(downloadHandler));
    const auto operation = request->SendWebRequest();
    // Runs at once when the request has already finished.
    operation->OnCompleted([request, onDone = std::move(onDone)] {
        if (request->result() != engine::WebRequest::Result::Success) {
            VH_LOG_WARNING("web request error: " + request->error());
            onDone(nullptr);
            return;
        }
        onDone(request);
    });
}

// Turns each expected failure, such as an unreadable file, empty text or invalid JSON, into null
// plus a log line. ContinueWithStoredCopy treats them alike and starts a restore if none has been
// made yet.
std::shared_ptr<LibrariesData> LocalLibraryProvider::LoadFromPersistentData() {
    VH_LOG("getting libraries data from PersistentData...");
    const std::string path = GetPersistentFilePath();
    VH_LOG("loading file: " + path);
    std::string text;
    try {
        const std::vector<std::uint8_t> bytes = UniversalFile::LoadBytes(path);
        text.assign(bytes.begin(), bytes.end());
    } catch (const std::exception& error) {
        VH_LOG_WARNING(fmt::format("loading failed: {}", error.what()));
        return nullptr;
    }
    if (text.empty()) {
        VH_LOG_WARNING("json string is null or empty");
        return nullptr;
    }
    try {
        return LibrariesData::Parse(text);
    } catch (const std::exception&) {
        VH_LOG_WARNING("json parsing failed");
        return nullptr;
    }
}

void LocalLibraryProvider::SaveLibrariesData(const LibrariesData& librariesData,
                                             const std::string& sourceUrl) {
    const std::string folder = GetPersistentFolderPath();
    // The folder may not exist yet when a document is stored before any restore has run.
    if (!UniversalFile::IsDirectoryExists(folder)) UniversalFile::CreateDirectory(folder);
    const std::string path = GetPersistentFilePath();
    try {
        // The JSON text is a temporary that lasts until this statement ends, which covers the
        // write and the read-back. Keeping the view in a variable for later use would leave it
        // dangling.
        WriteWholeFile(path, BytesOf(json::ToJson(librariesData)));
    } catch (const std::exception& error) {
        // The old copy and its origin stay as they were, and still belong together.
        VH_LOG_WARNING(fmt::format("saving library file failed: {}", error.what()));
        return;
    }
    VH_LOG_WARNING("saving local library url: " + sourceUrl);
    // Reached only after the file was read back and found equal, so a failed write never gives the
    // old copy a new origin.
    StoreLibraryUrl(sourceUrl);
}

std::int32_t LocalLibraryProvider::GetAppVersionCode() {
    const std::string text = vornhald::device::OperatingSystem::VersionCode();
    std::int32_t code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // The whole text must be a number that fits 32 bits. "42" gives 42, while "42a" stops before
    // the end, and an empty text or "3000000000" sets the error code; all three throw.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error("the application version code is not a number: '" + text + "'");
    }
    return code;
}

}  // namespace kestrune::library::provider
