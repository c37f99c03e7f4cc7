#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/library/LibrarySource.h"
#include "content/library/provider/FileLoaderType.h"
#include "content/library/provider/LibraryFileType.h"
#include "core/library/LibraryGetFileListResponseData.h"

namespace engine {
class DownloadHandler;
class WebRequest;
}  // namespace engine

namespace kestrune {
class ILibrarySettings;
class LibrariesData;
}  // namespace kestrune

namespace kestrune::library::provider {

using vornhald::library::LibraryGetFileListResponseData;

// Finds the game library document on the device at start-up: the copy stored after the last
// download or restore, or, when that copy is missing, unreadable or made for an older build,
// first restores the copy shipped in the streaming assets for the player's locale. Also writes
// the stored copy when a downloaded document is applied.
//
// Problems with files, requests and texts are logged as warnings and end in a missing result;
// nothing is raised to the caller. Main thread only. Create it with std::make_shared: a call
// that reads streaming assets through web requests keeps the provider alive until it is done.
class LocalLibraryProvider : public std::enable_shared_from_this<LocalLibraryProvider> {
public:
    static constexpr const char* LIBRARY_URL_PLAYER_PREFS_KEY = "localLibraryUrl";
    static constexpr const char* LIBRARY_PERSISTENT_FOLDER = "Library";
    static constexpr const char* LIBRARY_PERSISTENT_FILENAME = "Library.txt";
    static constexpr const char* LIBRARY_LIST_STREAMING_ASSETS_FILENAME = "LibraryList.txt";

    // The document (null when none was found), where it came from (empty when unknown), and
    // whether it was read from the stored copy (Cache) or a restore ran for it (Embed).
    using DoneCallback = std::function<void(std::shared_ptr<LibrariesData> data,
                                            const std::string& url, LibrarySource source)>;

    // Shipped copies compressed, read through web requests, as the game uses it.
    explicit LocalLibraryProvider(std::shared_ptr<ILibrarySettings> settings);
    LocalLibraryProvider(std::shared_ptr<ILibrarySettings> settings,
                         LibraryFileType streamingAssetsLibraryFileType,
                         FileLoaderType streamingAssetsFileLoaderType);

    // Calls `onDone` exactly once: before returning when nothing has to be read through a web
    // request, otherwise in a later frame. At most one restore runs per call.
    void TryGetLibrariesData(DoneCallback onDone);

    // Writes the document as the stored copy and `sourceUrl` as its origin. The origin is
    // stored only once the file holds the document, so that it never names a document that
    // the stored copy is not.
    static void SaveLibrariesData(const LibrariesData& librariesData, const std::string& sourceUrl);

    // The application's numeric version code. Raises std::runtime_error when the platform
    // gives no number.
    static std::int32_t GetAppVersionCode();

private:
    using Completion = std::function<void()>;
    using TransferCallback = std::function<void(bool success)>;
    using RequestCallback = std::function<void(std::shared_ptr<engine::WebRequest> request)>;

    // From the stored origin on; `restored` says whether a restore already ran in this call.
    void ContinueWithStoredCopy(bool restored, DoneCallback onDone);
    void RestoreThenContinue(DoneCallback onDone);

    void RestoreFromStreamingAssets(Completion onDone);
    void RestoreWithFileList(Completion onDone);
    void FinishRestore(bool success, const std::string& localeCode, const Completion& onDone);
    void Transfer(const std::string& source, const std::string& destination,
                  TransferCallback onDone);

    void ReadLibraryFileList(Completion onDone);
    void ParseLibraryFileList(const std::string& text);
    bool HasFileForLocale(const std::string& localeCode) const;
    std::string GetSourceUrl(const std::string& localeCode) const;

    // A null request when it failed.
    static void ReadStreamingAsset(const std::string& path,
                                   std::shared_ptr<engine::DownloadHandler> downloadHandler,
                                   RequestCallback onDone);
    static std::shared_ptr<LibrariesData> LoadFromPersistentData();

    std::shared_ptr<ILibrarySettings> _settingsController;
    LibraryFileType _streamingAssetsLibraryFileType;
    FileLoaderType _streamingAssetsFileLoaderType;
    std::optional<LibraryGetFileListResponseData> _libraryFileList;
};

}  // namespace kestrune::library::provider
