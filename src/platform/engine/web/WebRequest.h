#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DownloadHandler;
class UploadHandler;
class WebForm;
class WebRequestAsyncOperation;

// An HTTP(S) request on the curl multi interface, driven once per frame on the main thread
// (no threads): the transfer moves on in each frame's PreUpdate step, and the completion of
// SendWebRequest's operation runs there.
//
// URLs: http and https; file:// URLs and plain absolute paths (streaming assets) read local
// files. Redirects are followed (http and https only). TLS peers and host names are always
// verified, against the default CA bundle (SetDefaultCaBundle) or the system's, and the extra
// CA file (SetExtraCaFile) beside either.
//
// Results: Success; ConnectionError for a failed transfer (no connection, time-out, a cut
// connection, TLS failure, abort); ProtocolError for an HTTP status of 400 or more (the body
// is still received, error() is "HTTP/1.1 404 Not Found"); DataProcessingError when the
// download handler cannot take the data.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    static constexpr const char* kGet = "GET";
    static constexpr const char* kPost = "POST";
    static constexpr const char* kPut = "PUT";

    // Each with a buffer download handler, but for the asset bundle forms.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body);
    // Through the bundle cache (Caching) under that version and CRC.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, std::uint32_t version,
                                                      std::uint32_t crc);
    // Without the cache.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, std::uint32_t crc);

    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // The CA bundle (PEM file) that every later request verifies peers against; empty for the
    // system's.
    static void SetDefaultCaBundle(std::filesystem::path caFile);
    static const std::filesystem::path& defaultCaBundle();
    // A CA file (PEM) trusted in addition to the default bundle or the system's, such as a
    // development server's own CA; empty for none. Read at once: throws std::runtime_error when
    // it cannot be read or holds no certificate. Verification stays on either way.
    static void SetExtraCaFile(std::filesystem::path caFile);
    static const std::filesystem::path& extraCaFile();

    const std::string& url() const { return url_; }
    void SetUrl(std::string url);
    const std::string& method() const { return method_; }
    void SetMethod(std::string method);
    // Whole seconds; 0 waits for ever.
    int timeout() const { return timeout_; }
    void SetTimeout(int seconds);
    // Sends the body (POST, PUT) with HTTP/1.1 chunked transfer encoding instead of announcing
    // its length first; off by default. A request without a body is not affected.
    bool chunkedTransfer() const { return chunked_; }
    void SetChunkedTransfer(bool chunked);
    // Throws std::invalid_argument for names or values that would break the header block
    // (line breaks, control characters, a colon in the name).
    void SetRequestHeader(const std::string& name, const std::string& value);
    std::optional<std::string> GetRequestHeader(const std::string& name) const;
    // Names ignore case; the last value of a repeated header.
    std::optional<std::string> GetResponseHeader(const std::string& name) const;
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const {
        return responseHeaders_;
    }

    const std::shared_ptr<DownloadHandler>& downloadHandler() const { return download_; }
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler);
    const std::shared_ptr<UploadHandler>& uploadHandler() const { return upload_; }
    void SetUploadHandler(std::shared_ptr<UploadHandler> handler);

    // Starts the request; once only (std::logic_error after that). Needs a running engine for
    // its completion.
    std::shared_ptr<WebRequestAsyncOperation> SendWebRequest();
    // Ends a running request with ConnectionError "Request aborted"; nothing once done.
    void Abort();
    // Aborts and lets go of the handlers.
    void Dispose();

    bool isDone() const { return result_ != Result::InProgress; }
    Result result() const { return result_; }
    // 0 until a response arrived (and for file URLs).
    long responseCode() const { return responseCode_; }
    const std::string& error() const { return error_; }
    float downloadProgress() const;
    float uploadProgress() const;
    std::uint64_t downloadedBytes() const { return downloadedBytes_; }

    static const char* ToString(Result result);

private:
    friend class CurlMulti;

    // curl's callbacks; `self` is the request.
    static std::size_t CurlWrite(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t CurlHeader(char* data, std::size_t size, std::size_t count, void* self);
    // The body of a chunked upload, read in pieces; seeking rewinds it for a resend.
    static std::size_t CurlRead(char* buffer, std::size_t size, std::size_t count, void* self);
    static int CurlSeek(void* self, std::int64_t offset, int origin);
    static int CurlProgress(void* self, std::int64_t downloadTotal, std::int64_t downloaded,
                            std::int64_t uploadTotal, std::int64_t uploaded);

    void RequireModifiable() const;
    void* MakeEasyHandle(void*& headers);
    void StartTransfer();
    // From the transfer: body bytes and header lines as they arrive, then the end.
    void OnTransferEnded(int curlCode, long responseCode);
    // The engine ended while the transfer ran: no completion will come.
    void OnDropped();
    // The transfer starts again from its beginning (its connection died before any answer).
    void OnTransferRestarted();
    void Finish(Result result, std::string error);

    std::string url_;
    std::string method_;
    int timeout_ = 0;
    bool chunked_ = false;
    std::vector<std::pair<std::string, std::string>> requestHeaders_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    std::string statusLine_;
    std::shared_ptr<DownloadHandler> download_;
    std::shared_ptr<UploadHandler> upload_;
    std::shared_ptr<WebRequestAsyncOperation> operation_;
    // curl's own words on a failure, filled in by the transfer.
    std::string curlError_;
    bool sent_ = false;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string error_;
    std::string handlerError_;
    std::uint64_t downloadedBytes_ = 0;
    std::uint64_t downloadTotal_ = 0;
    std::uint64_t uploadedBytes_ = 0;
    std::size_t uploadOffset_ = 0;
    std::uint64_t uploadTotal_ = 0;
};

}  // namespace engine
