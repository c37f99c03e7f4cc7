#include "server/core/StaticContentUtil.h"

#include "core/logging/Debug.h"
#include "platform/engine/web/CurlMulti.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/DownloadHandlerFile.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "server/core/RequestController.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <thread>

namespace vornhald::server {
namespace {

using debugging::Debug;
using Transfer = std::shared_ptr<engine::WebRequest>;

constexpr float kFileTimeout = 60.0f;
constexpr int kBatchPollMs = 25;

// Whole seconds: the fraction is dropped.
int WholeSeconds(float seconds) { return seconds > 0.0f ? static_cast<int>(seconds) : 0; }

bool Failed(const engine::WebRequest& request) {
    using Result = engine::WebRequest::Result;
    const auto result = request.result();
    if (result == Result::Success) return false;
    Debug::LogError(request.error());
    return true;
}

void Dispose(const Transfer& transfer) {
    if (transfer) transfer->Dispose();
}

// A GET of `url`, body to `destFilePath` when one is given, else to memory.
Transfer MakeTransfer(const std::string& url, const std::optional<std::string>& destFilePath,
                      float timeout) {
    auto request = engine::WebRequest::Get(url);
    if (destFilePath)
        request->SetDownloadHandler(std::make_shared<engine::DownloadHandlerFile>(*destFilePath));
    request->SetTimeout(WholeSeconds(timeout));
    return request;
}

// Holds the main thread until the transfer ended.
void WaitFor(const engine::WebRequest& request) {
    while (!request.isDone()) engine::CurlMulti::Instance().Pump(kBatchPollMs);
}

// One transfer, blocking: the finished transfer without failure, else none.
Transfer RunSingle(const std::string& staticUrl, const std::string& subUrl,
                   const std::optional<std::string>& destFilePath, float timeout) {
    const auto url = StaticContentUtil::GetFullUrl(staticUrl, subUrl);
    if (!url) return nullptr;
    VH_LOG("FULL URL: " + *url);
    Transfer transfer;
    try {
        transfer = MakeTransfer(*url, destFilePath, timeout);
        transfer->SendWebRequest();
    } catch (const std::exception& failure) {
        Dispose(transfer);
        Debug::LogError(fmt::format("url loading failed: {}", failure.what()));
        return nullptr;
    }
    WaitFor(*transfer);
    if (Failed(*transfer)) {
        Dispose(transfer);
        return nullptr;
    }
    return transfer;
}

// One transfer, with a callback: the finished transfer without failure, else none.
void RunSingleAsync(const std::string& staticUrl, const std::string& subUrl,
                    const std::optional<std::string>& destFilePath, float timeout,
                    std::function<void(Transfer)> onDone) {
    const auto url = StaticContentUtil::GetFullUrl(staticUrl, subUrl);
    if (!url) {
        onDone(nullptr);
        return;
    }
    VH_LOG("FULL URL: " + *url);
    Transfer transfer;
    std::shared_ptr<engine::WebRequestAsyncOperation> operation;
    try {
        transfer = MakeTransfer(*url, destFilePath, timeout);
        operation = transfer->SendWebRequest();
    } catch (const std::exception& failure) {
        Dispose(transfer);
        Debug::LogError(fmt::format("url loading failed: {}", failure.what()));
        onDone(nullptr);
        return;
    }
    operation->OnCompleted([transfer, onDone = std::move(onDone)] {
        if (Failed(*transfer)) {
            Dispose(transfer);
            onDone(nullptr);
            return;
        }
        onDone(transfer);
    });
}

// The state of one callback batch, shared by the completions of its transfers.
struct Batch : std::enable_shared_from_this<Batch> {
    StaticContentUtil::Jobs jobs;
    std::string staticUrl;
    float timeout = 0.0f;
    int started = 0;
    int finished = 0;
    int total = 0;
    std::vector<Transfer> active;
    std::function<void(int, int)> onProgress;
    std::function<void(bool)> onDone;
    std::shared_ptr<StaticContentUtil::CancellationToken> token;
    bool aborted = false;

    void Fail() {
        if (aborted) return;
        aborted = true;
        auto running = std::move(active);
        active.clear();
        for (const auto& transfer : running) Dispose(transfer);
        if (auto done = std::move(onDone)) done(false);
    }

    void Step() {
        if (aborted) return;
        if (token && token->isCanceled) {
            Fail();
            return;
        }
        if (finished == total) {
            for (const auto& transfer : active) Dispose(transfer);
            active.clear();
            if (onProgress) onProgress(total, total);
            if (auto done = std::move(onDone)) done(true);
            return;
        }
        while (started < total &&
               static_cast<int>(active.size()) < StaticContentUtil::MAX_PARALLEL_DOWNLOAD_COUNT) {
            if (!StartNext()) return;
        }
    }

    bool StartNext() {
        const auto& [subUrl, destFilePath] = jobs[static_cast<std::size_t>(started)];
        const auto url = StaticContentUtil::GetFullUrl(staticUrl, subUrl);
        if (!url) {
            Fail();
            return false;
        }
        VH_LOG("FULL URL: " + *url);
        Transfer transfer;
        std::shared_ptr<engine::WebRequestAsyncOperation> operation;
        try {
            transfer = MakeTransfer(*url, destFilePath, timeout);
            operation = transfer->SendWebRequest();
        } catch (const std::exception& failure) {
            Dispose(transfer);
            Debug::LogError(fmt::format("url loading failed: {}", failure.what()));
            Fail();
            return false;
        }
        ++started;
        active.push_back(transfer);
        operation->OnCompleted(
            [self = shared_from_this(), transfer] { self->OnFinished(transfer); });
        return !aborted;
    }

    void OnFinished(const Transfer& transfer) {
        if (aborted) {
            Dispose(transfer);
            return;
        }
        if (Failed(*transfer)) {
            Fail();
            return;
        }
        ++finished;
        std::erase(active, transfer);
        Dispose(transfer);
        if (finished < total && onProgress) onProgress(finished, total);
        Step();
    }
};

}  // namespace

std::string StaticContentUtil::DefaultStaticUrl() {
    RequestController* controller = RequestController::Instance();
    return controller != nullptr ? controller->GetFullStaticUrl() : std::string();
}

std::optional<std::string> StaticContentUtil::GetFullUrl(const std::string& staticUrl,
                                                         const std::string& subUrl) {
    if (staticUrl.empty()) {
        Debug::LogError("invalid static url: " + staticUrl);
        return std::nullopt;
    }
    if (subUrl.empty()) {
        Debug::LogError("invalid sub url: " + subUrl);
        return std::nullopt;
    }
    if (subUrl.starts_with('/')) return staticUrl + subUrl;
    return staticUrl + "/" + subUrl;
}

bool StaticContentUtil::DownloadFiles(const Jobs& jobs) {
    return DownloadFiles(jobs, DefaultStaticUrl());
}

bool StaticContentUtil::DownloadFiles(const Jobs& jobs, const std::string& staticUrl) {
    if (jobs.empty()) return true;
    std::vector<Transfer> active;
    const auto fail = [&active] {
        for (const auto& transfer : active) Dispose(transfer);
        active.clear();
        return false;
    };
    std::size_t next = 0;
    std::size_t finished = 0;
    while (finished < jobs.size()) {
        while (next < jobs.size() && active.size() < MAX_PARALLEL_DOWNLOAD_COUNT) {
            const auto& [subUrl, destFilePath] = jobs[next++];
            const auto url = GetFullUrl(staticUrl, subUrl);
            if (!url) return fail();
            Transfer transfer;
            try {
                transfer = MakeTransfer(*url, destFilePath, 0.0f);
                transfer->SendWebRequest();
            } catch (const std::exception& failure) {
                Dispose(transfer);
                Debug::LogError(fmt::format("url loading failed: {}", failure.what()));
                return fail();
            }
            if (transfer->isDone()) {
                if (Failed(*transfer)) {
                    Dispose(transfer);
                    return fail();
                }
                Dispose(transfer);
                ++finished;
                continue;
            }
            active.push_back(transfer);
        }
        const auto anyDone = [&active] {
            for (const auto& transfer : active) {
                if (transfer->isDone()) return true;
            }
            return false;
        };
        while (!active.empty() && !anyDone()) engine::CurlMulti::Instance().Pump(kBatchPollMs);
        for (auto it = active.begin(); it != active.end();) {
            if (!(*it)->isDone()) {
                ++it;
                continue;
            }
            if (Failed(**it)) return fail();
            Dispose(*it);
            it = active.erase(it);
            ++finished;
        }
    }
    fail();
    return true;
}

void StaticContentUtil::DownloadFilesAsync(Jobs jobs, std::function<void(bool)> onDone,
                                           std::function<void(int, int)> onProgress,
                                           int retryCountPerFile, float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken) {
    DownloadFilesAsync(std::move(jobs), std::move(onDone), DefaultStaticUrl(),
                       std::move(onProgress), retryCountPerFile, timeoutPerWebRequest,
                       std::move(cancellationToken));
}

void StaticContentUtil::DownloadFilesAsync(Jobs jobs, std::function<void(bool)> onDone,
                                           const std::string& staticUrl,
                                           std::function<void(int, int)> onProgress,
                                           int /*retryCountPerFile*/, float timeoutPerWebRequest,
                                           std::shared_ptr<CancellationToken> cancellationToken) {
    if (cancellationToken && cancellationToken->isCanceled) {
        if (onDone) onDone(false);
        return;
    }
    if (jobs.empty()) {
        if (onProgress) onProgress(0, 0);
        if (onDone) onDone(true);
        return;
    }
    auto batch = std::make_shared<Batch>();
    batch->total = static_cast<int>(jobs.size());
    batch->jobs = std::move(jobs);
    batch->staticUrl = staticUrl;
    batch->timeout = timeoutPerWebRequest;
    batch->onProgress = std::move(onProgress);
    batch->onDone = onDone ? std::move(onDone) : [](bool) {};
    batch->token = std::move(cancellationToken);
    batch->Step();
}

bool StaticContentUtil::DownloadToFile(const std::string& subUrl, const std::string& destFilePath) {
    return DownloadToFile(subUrl, destFilePath, DefaultStaticUrl());
}

bool StaticContentUtil::DownloadToFile(const std::string& subUrl, const std::string& destFilePath,
                                       const std::string& staticUrl) {
    const auto transfer = RunSingle(staticUrl, subUrl, destFilePath, kFileTimeout);
    if (!transfer) return false;
    Dispose(transfer);
    return true;
}

void StaticContentUtil::DownloadToFileAsync(const std::string& subUrl,
                                            const std::string& destFilePath,
                                            std::function<void(bool)> onDone) {
    DownloadToFileAsync(subUrl, destFilePath, std::move(onDone), DefaultStaticUrl());
}

void StaticContentUtil::DownloadToFileAsync(const std::string& subUrl,
                                            const std::string& destFilePath,
                                            std::function<void(bool)> onDone,
                                            const std::string& staticUrl) {
    RunSingleAsync(staticUrl, subUrl, destFilePath, kFileTimeout,
                   [onDone = std::move(onDone)](const Transfer& transfer) {
                       Dispose(transfer);
                       if (onDone) onDone(transfer != nullptr);
                   });
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& subUrl,
                                                       float webRequestTimeout) {
    return LoadText(subUrl, webRequestTimeout, DefaultStaticUrl());
}

std::optional<std::string> StaticContentUtil::LoadText(const std::string& subUrl,
                                                       float webRequestTimeout,
                                                       const std::string& staticUrl) {
    const auto transfer = RunSingle(staticUrl, subUrl, std::nullopt, webRequestTimeout);
    if (!transfer) return std::nullopt;
    std::string text = transfer->downloadHandler() ? transfer->downloadHandler()->text() : "";
    Dispose(transfer);
    return text;
}

void StaticContentUtil::LoadTextAsync(const std::string& subUrl,
                                      std::function<void(std::optional<std::string>)> onDone,
                                      float webRequestTimeout) {
    LoadTextAsync(subUrl, std::move(onDone), webRequestTimeout, DefaultStaticUrl());
}

void StaticContentUtil::LoadTextAsync(const std::string& subUrl,
                                      std::function<void(std::optional<std::string>)> onDone,
                                      float webRequestTimeout, const std::string& staticUrl) {
    RunSingleAsync(staticUrl, subUrl, std::nullopt, webRequestTimeout,
                   [onDone = std::move(onDone)](const Transfer& transfer) {
                       std::optional<std::string> text;
                       if (transfer) {
                           text = transfer->downloadHandler() ? transfer->downloadHandler()->text()
                                                              : std::string();
                           Dispose(transfer);
                       }
                       if (onDone) onDone(std::move(text));
                   });
}

}  // namespace vornhald::server
