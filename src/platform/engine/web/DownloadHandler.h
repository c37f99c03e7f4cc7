#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Where a request's response body goes. The request feeds it the body as it arrives and tells
// it how the transfer ended; a handler that cannot take the data ends the request with a
// data-processing error.
class DownloadHandler {
public:
    virtual ~DownloadHandler();

    // The body received, for handlers that keep it in memory (empty otherwise).
    virtual const std::string& data() const;
    const std::string& text() const { return data(); }
    bool isDone() const { return done_; }
    // Set when the handler failed.
    const std::string& error() const { return error_; }

protected:
    DownloadHandler() = default;

    // False stops the transfer; error() says why.
    virtual bool ReceiveData(std::string_view chunk) = 0;
    // `transferOk` is true for a complete transfer with a success status. Returns false (with
    // error() set) when the handler could not finish with the data.
    virtual bool Finish(bool transferOk) = 0;

    void SetError(std::string error) { error_ = std::move(error); }

private:
    friend class WebRequest;

    bool done_ = false;
    std::string error_;
};

}  // namespace engine
