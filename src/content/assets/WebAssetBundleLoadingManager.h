#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class AssetBundle;
class Routine;
class WebRequest;
}  // namespace engine

namespace vornhald::assets {

// The one queue of bundle downloads of the process: at most MaxActiveProcessCount of them run
// at a time, the rest wait in arrival order. Every addition, every completion and the end of
// the wait for the bundle cache each try to start exactly one download, which keeps the limit.
// Downloads go through the engine's versioned cache, so a bundle already fetched in its
// version loads from the device. No retries and no time limit of its own.
class WebAssetBundleLoadingManager {
public:
    using LoadDone =
        std::function<void(const std::shared_ptr<engine::AssetBundle>&, const std::string&)>;
    using DownloadDone = std::function<void(bool, const std::string&)>;
    using StartRequest = std::function<void(const std::shared_ptr<engine::WebRequest>&)>;

    static constexpr int DEFAULT_MAX_ACTIVE_PROCESS_COUNT = 16;

    struct Request {
        std::string uri;
        std::int32_t bundleId = 0;
        std::uint32_t version = 0;
        std::uint32_t crc = 0;
        bool needGetContent = false;
        LoadDone onDoneLoad;
        DownloadDone onDoneDownload;
        StartRequest onStartRequest;
    };

    // `onDone` gets the bundle and an empty text, or no bundle and the error text.
    static void AddRequestWithContent(std::string uri, std::int32_t bundleId, std::uint32_t version,
                                      std::uint32_t crc, LoadDone onDone,
                                      StartRequest onStartRequest);
    // Only into the cache: `onDone` gets true, or false and the error text.
    static void AddRequestWithoutContent(std::string uri, std::int32_t bundleId,
                                         std::uint32_t version, std::uint32_t crc,
                                         DownloadDone onDone, StartRequest onStartRequest);

    static int MaxActiveProcessCount() { return _maxActiveProcessCount; }
    // 0 or less restores the default.
    static void SetMaxActiveProcessCount(int value);

    static int ActiveProcessCount() { return _activeProcessCount; }
    static std::size_t QueuedRequestCount() { return _requests.size(); }

    // Forgets the queue and the count of running downloads for the whole process, and restores
    // the default limit. Waiting requests are dropped without an answer; downloads under way are
    // not stopped: meant for after the engine has ended.
    static void Reset();

private:
    static void TryProcessNextRequest();
    static void StartWaitingForCaching();
    static engine::Routine WaitForCaching();
    static void ProcessRequest(Request request);
    static void OnRequestDone(const Request& request,
                              const std::shared_ptr<engine::WebRequest>& webRequest);

    static inline std::deque<Request> _requests;
    static inline int _activeProcessCount = 0;
    static inline bool _waitingForCachingIsInProgress = false;
    static inline int _maxActiveProcessCount = DEFAULT_MAX_ACTIVE_PROCESS_COUNT;
};

}  // namespace vornhald::assets
