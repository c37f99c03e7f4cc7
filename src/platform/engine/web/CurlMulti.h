#pragma once

#include <map>
#include <memory>

namespace engine {

class WebRequest;

// The running transfers of WebRequest on one curl multi handle, moved on once per frame by a
// PlayerLoop PreUpdate hook (registered with the first transfer, and again after an engine
// restart). A transfer holds its request until it ends; transfers still running when the
// engine ends are dropped with it.
class CurlMulti {
public:
    static CurlMulti& Instance();

    CurlMulti(const CurlMulti&) = delete;
    CurlMulti& operator=(const CurlMulti&) = delete;

    // Takes over a configured easy handle of `request`.
    void Add(std::shared_ptr<WebRequest> request, void* easy, void* headers);
    // Stops the transfer of `request` without telling it; nothing when it has none.
    void Cancel(const WebRequest& request);
    // Moves the transfers on outside the frame, waiting at most `waitMs` for socket activity
    // first: for a caller that blocks the main thread until its transfer ended. Transfers that
    // end here complete here, not in a later frame.
    void Pump(int waitMs);
    // Waits at most `waitMs` for socket activity of the running transfers (none: returns at
    // once) without moving them on; the next frame's step takes what arrived.
    void Wait(int waitMs);

private:
    struct Transfer;
    struct HookToken;

    CurlMulti();
    ~CurlMulti();

    void EnsureHooked();
    void Poll();
    void DropAll();
    std::unique_ptr<Transfer> Take(void* easy);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    bool hooked_ = false;
};

}  // namespace engine
