#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::server {

// Files and texts from the content delivery endpoint: plain GETs of a sub path below the
// static URL, outside the request queue, without signature or envelope. Every operation has a
// form with an explicit static URL and one that takes RequestController::GetFullStaticUrl().
// Failures are logged and reported as false or none, never thrown.
//
// The callback forms complete in a later frame. The blocking forms hold the main thread and
// move the transfers on themselves; a blocking form with no time-out waits as long as its
// transfer runs.
class StaticContentUtil {
public:
    // The most transfers of one batch in flight at once.
    static constexpr int MAX_PARALLEL_DOWNLOAD_COUNT = 16;

    // Set isCanceled to stop a running batch.
    struct CancellationToken {
        bool isCanceled = false;
    };

    // Sub path and destination file path.
    using Job = std::pair<std::string, std::string>;
    using Jobs = std::vector<Job>;

    // True when every file was written; false at the first failure. No time-out per transfer.
    static bool DownloadFiles(const Jobs& jobs);
    static bool DownloadFiles(const Jobs& jobs, const std::string& staticUrl);

    // onDone(true) when every file was written, onDone(false) at the first failure or on
    // cancellation; onProgress(finished, total) after each file. `retryCountPerFile` has no
    // effect: no file is retried. Time-outs go to the transfer in whole seconds.
    static void DownloadFilesAsync(Jobs jobs, std::function<void(bool)> onDone,
                                   std::function<void(int, int)> onProgress, int retryCountPerFile,
                                   float timeoutPerWebRequest,
                                   std::shared_ptr<CancellationToken> cancellationToken);
    static void DownloadFilesAsync(Jobs jobs, std::function<void(bool)> onDone,
                                   const std::string& staticUrl,
                                   std::function<void(int, int)> onProgress, int retryCountPerFile,
                                   float timeoutPerWebRequest,
                                   std::shared_ptr<CancellationToken> cancellationToken);

    // 60 seconds per transfer.
    static bool DownloadToFile(const std::string& subUrl, const std::string& destFilePath);
    static bool DownloadToFile(const std::string& subUrl, const std::string& destFilePath,
                               const std::string& staticUrl);
    static void DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                    std::function<void(bool)> onDone);
    static void DownloadToFileAsync(const std::string& subUrl, const std::string& destFilePath,
                                    std::function<void(bool)> onDone, const std::string& staticUrl);

    static std::optional<std::string> LoadText(const std::string& subUrl, float webRequestTimeout);
    static std::optional<std::string> LoadText(const std::string& subUrl, float webRequestTimeout,
                                               const std::string& staticUrl);
    static void LoadTextAsync(const std::string& subUrl,
                              std::function<void(std::optional<std::string>)> onDone,
                              float webRequestTimeout);
    static void LoadTextAsync(const std::string& subUrl,
                              std::function<void(std::optional<std::string>)> onDone,
                              float webRequestTimeout, const std::string& staticUrl);

    // The static URL and the sub path with one "/" between them unless the sub path starts
    // with one; none (logged) for an empty static URL or sub path.
    static std::optional<std::string> GetFullUrl(const std::string& staticUrl,
                                                 const std::string& subUrl);
    // The controller's static URL, or empty without a controller.
    static std::string DefaultStaticUrl();
};

}  // namespace vornhald::server
