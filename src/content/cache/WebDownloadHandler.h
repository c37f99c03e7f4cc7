#pragma once

#include <string>

#include "content/cache/IDownloadHandler.h"

namespace kestrune::caching {

// Fetches keys with one HTTP GET each: no time-out of its own, no extra headers, no retry.
// Results and failures are written to the engine log.
class WebDownloadHandler : public IDownloadHandler {
public:
    WebDownloadHandler() = default;

    const std::string& RemotePath() const { return _remotePath; }
    void SetRemotePath(std::string remotePath) override { _remotePath = std::move(remotePath); }

    // The address is RemotePath joined with `url` (KeyPath::Combine), or `url` alone when
    // RemotePath is empty. `onDone` gets the body of a successful answer in a later frame;
    // `onError` (may be empty) runs for a failed request or one without a body.
    void Download(const std::string& url, BytesAction onDone, ErrorAction onError) override;

private:
    std::string _remotePath;
};

}  // namespace kestrune::caching
