/*
 * Replaces the network in cache tests: Download only records the request, and the test later runs
 * its success or failure action by index, counted in call order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/cache/IDownloadHandler.h"

namespace cachetest {

// Keeps each download until the test finishes or fails it.
class FakeDownloadHandler : public kestrune::caching::IDownloadHandler {
public:
    struct Pending {
        std::string url;
        kestrune::caching::BytesAction onDone;
        kestrune::caching::ErrorAction onError;
    };

    void SetRemotePath(std::string remotePath) override {
        this->remotePath = std::move(remotePath);
    }
    void Download(const std::string& url, kestrune::caching::BytesAction onDone,
                  kestrune::caching::ErrorAction onError) override {
        pending.push_back({url, std::move(onDone), std::move(onError)});
    }

    // Entries stay in the list after an answer, so indexes remain stable. A wrong index throws
    // std::out_of_range.
    void Succeed(std::size_t index, std::string bytes) {
        pending.at(index).onDone(std::move(bytes));
    }
    void Fail(std::size_t index) {
        // The failure action may be empty; the success action must be set.
        if (pending.at(index).onError) pending.at(index).onError();
    }

    std::string remotePath;
    std::vector<Pending> pending;
};

}  // namespace cachetest
