#include "platform/engine/web/CurlMulti.h"

#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/web/WebRequest.h"

#include <curl/curl.h>

#include <chrono>
#include <utility>
#include <vector>

namespace engine {

struct CurlMulti::Transfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool resent = false;

    ~Transfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        if (headers != nullptr) curl_slist_free_all(headers);
    }
};

// Lives inside the PlayerLoop hook; the engine's end drops it, and with it the transfers.
struct CurlMulti::HookToken {
    HookToken() = default;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() { CurlMulti::Instance().DropAll(); }
};

CurlMulti& CurlMulti::Instance() {
    static CurlMulti instance;
    return instance;
}

CurlMulti::CurlMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlMulti::~CurlMulti() {
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    curl_global_cleanup();
}

void CurlMulti::EnsureHooked() {
    if (hooked_) return;
    hooked_ = true;
    auto token = std::make_shared<HookToken>();
    PlayerLoop::Add(LoopPhase::PreUpdate, [token] { CurlMulti::Instance().Poll(); });
}

void CurlMulti::Add(std::shared_ptr<WebRequest> request, void* easy, void* headers) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->easy = static_cast<CURL*>(easy);
    transfer->headers = static_cast<curl_slist*>(headers);
    curl_multi_add_handle(static_cast<CURLM*>(multi_), transfer->easy);
    transfers_.emplace(easy, std::move(transfer));
    EnsureHooked();
}

std::unique_ptr<CurlMulti::Transfer> CurlMulti::Take(void* easy) {
    const auto found = transfers_.find(easy);
    if (found == transfers_.end()) return nullptr;
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    // An end noted for it is gone with it: the handle's address may come back with another.
    std::erase_if(ended_, [easy](const auto& end) { return end.first == easy; });
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer->easy);
    return transfer;
}

void CurlMulti::Cancel(const WebRequest& request) {
    for (const auto& [easy, transfer] : transfers_) {
        if (transfer->request.get() != &request) continue;
        Take(easy);
        return;
    }
}

void CurlMulti::DropAll() {
    hooked_ = false;
    ended_.clear();
    std::vector<void*> running;
    for (const auto& [easy, transfer] : transfers_) running.push_back(easy);
    for (void* easy : running) {
        std::unique_ptr<Transfer> transfer = Take(easy);
        if (transfer) transfer->request->OnDropped();
    }
    // A fresh handle for the next engine; this closes the connections kept open for reuse.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
    multi_ = curl_multi_init();
}

void CurlMulti::Pump(int waitMs) {
    Wait(waitMs);
    Poll();
}

void CurlMulti::Wait(int waitMs) {
    if (transfers_.empty()) return;
    int ready = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, waitMs, &ready);
}

bool CurlMulti::WaitForEnd(int waitMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (!transfers_.empty()) {
        Perform();
        if (!ended_.empty()) return true;
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        int ready = 0;
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, static_cast<int>(left), &ready);
    }
    return false;
}

void CurlMulti::Perform() {
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        if (message->msg == CURLMSG_DONE)
            ended_.emplace_back(message->easy_handle, static_cast<int>(message->data.result));
    }
}

namespace {

// A kept-alive connection that the server closed while it lay idle fails the next request sent
// on it (a broken pipe, a reset or an empty answer) before any byte of an answer came: the server
// never took that request. Sent again once on a new connection, as browsers do.
bool DiedOnAReusedConnection(CURL* easy, int code) {
    if (code != CURLE_SEND_ERROR && code != CURLE_RECV_ERROR && code != CURLE_GOT_NOTHING)
        return false;
    long connects = -1;
    long status = -1;
    curl_off_t received = -1;
    curl_easy_getinfo(easy, CURLINFO_NUM_CONNECTS, &connects);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
    return connects == 0 && status == 0 && received == 0;
}

}  // namespace

void CurlMulti::Poll() {
    if (transfers_.empty()) return;
    Perform();
    // Ended transfers first, then their requests: a completion may start or cancel others.
    const std::vector<std::pair<void*, int>> ended = std::exchange(ended_, {});
    for (const auto& [easy, code] : ended) {
        const auto running = transfers_.find(easy);
        if (running != transfers_.end() && !running->second->resent &&
            DiedOnAReusedConnection(running->second->easy, code)) {
            Transfer& again = *running->second;
            again.resent = true;
            again.request->OnTransferRestarted();
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), again.easy);
            // A connection of its own this time: the cached ones may have died alike.
            curl_easy_setopt(again.easy, CURLOPT_FRESH_CONNECT, 1L);
            curl_multi_add_handle(static_cast<CURLM*>(multi_), again.easy);
            continue;
        }
        std::unique_ptr<Transfer> transfer = Take(easy);
        if (!transfer) continue;
        long status = 0;
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        std::shared_ptr<WebRequest> request = transfer->request;
        transfer.reset();
        request->OnTransferEnded(code, status);
    }
}

}  // namespace engine
