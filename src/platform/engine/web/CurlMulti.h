#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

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
    // Whether a transfer is running.
    bool HasTransfers() const { return !transfers_.empty(); }
    // Moves the transfers on outside the frame until one of them has ended or `waitMs` passed,
    // sleeping on their sockets meanwhile: for a frame loop that starts the next frame as soon
    // as an answer is in. The ended transfers complete in the next frame's step, as ever.
    // Returns whether one ended.
    bool WaitForEnd(int waitMs);

private:
    struct Transfer;
    struct HookToken;

    CurlMulti();
    ~CurlMulti();

    void EnsureHooked();
    void Poll();
    // Moves the transfers on and notes the ones that ended in ended_.
    void Perform();
    void DropAll();
    std::unique_ptr<Transfer> Take(void* easy);

    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
    // Transfers that ended (easy handle, result) and wait for the next step to complete them.
    std::vector<std::pair<void*, int>> ended_;
    bool hooked_ = false;
};

}  // namespace engine
