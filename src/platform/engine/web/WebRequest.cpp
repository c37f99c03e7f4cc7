/*
 * Runs one HTTP or file request from its setup to a single result. Setters fill in the URL,
 * method, headers and handlers until SendWebRequest locks them; it then takes a cached bundle in
 * the next frame or builds a curl easy handle and gives it to CurlMulti. While the transfer runs,
 * curl's static callbacks get the request as their user pointer and feed the handlers and
 * counters. OnTransferEnded, Abort or a cache hit lead to Finish, which keeps the first result and
 * notifies the operation. The CA settings are statics shared by the requests and read when a
 * handle is built.
 */
#include "platform/engine/web/WebRequest.h"

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/web/CurlMulti.h"
#include "platform/engine/web/DownloadHandlerAssetBundle.h"
#include "platform/engine/web/DownloadHandlerBuffer.h"
#include "platform/engine/web/UploadHandler.h"
#include "platform/engine/web/WebForm.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

// A function-local static is built on first use, so a call during static initialization elsewhere
// finds it ready.
std::filesystem::path& DefaultCa() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path& ExtraCa() {
    static std::filesystem::path path;
    return path;
}

// The PEM text of the extra CA file, read when it was set.
std::string& ExtraCaText() {
    static std::string text;
    return text;
}

std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed and throws; an empty file gives an
    // empty string.
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + file.string());
    return text.str();
}

// The bundle a request verifies peers against while an extra CA is set, made when either CA
// setting changes.
std::string& TrustedBundleText() {
    static std::string text;
    return text;
}

// The same bundle as a file of this process's own (a memory file, opened through /proc), empty
// when none could be made. curl keeps the certificates it parsed from a lone bundle file for the
// connections that follow, where a bundle handed over as text is parsed again for each
// connection: the whole system bundle, several milliseconds each time. Every bundle gets a file
// of its own, never closed, so that a name never comes back with other contents.
std::string& TrustedBundleFile() {
    static std::string name;
    return name;
}

void WriteTrustedBundleFile(const std::string& text) {
    // Cleared first, so that each early return below leaves the name empty and MakeEasyHandle
    // falls back to the text.
    TrustedBundleFile().clear();
    const int file = ::memfd_create("kestrune-trusted-ca", MFD_CLOEXEC);
    if (file < 0) return;
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take less than it was offered, so the loop goes on from the bytes already
        // stored.
        const ssize_t step = ::write(file, text.data() + written, text.size() - written);
        if (step <= 0) {
            ::close(file);
            return;
        }
        written += static_cast<std::size_t>(step);
    }
    TrustedBundleFile() = "/proc/self/fd/" + std::to_string(file);
}

void SetTrustedBundle(std::string text) {
    TrustedBundleText() = std::move(text);
    // The text is stored even when the file succeeds, as it is what requests use when there is no
    // file.
    WriteTrustedBundleFile(TrustedBundleText());
}

// The extra CA added to the default bundle when one is set, else to the one this libcurl was
// built to use.
std::string MakeTrustedBundle() {
    std::filesystem::path base = DefaultCa();
    if (base.empty()) {
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        if (info != nullptr && info->cainfo != nullptr) base = info->cainfo;
    }
    std::string bundle;
    if (!base.empty()) {
        try {
            bundle = ReadWhole(base);
        } catch (const std::exception&) {
            // Without a readable base, only the extra CA is trusted.
        }
    }
    // Keeps the last line of the base and the first PEM marker of the extra CA on separate lines.
    if (!bundle.empty() && bundle.back() != '\n') bundle.push_back('\n');
    return bundle + ExtraCaText();
}

// Compares header names without regard to case, so "content-type" matches "Content-Type". The
// sizes must be compared first, because std::equal reads as many characters of b as a has. The
// lambda takes unsigned char since tolower is undefined for negative values.
bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// Checks methods and header names. "X-Id" passes; an empty name, "X Id" and "X:Id" do not, as a
// space, colon or line break would change how the request line or header is read.
bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return c > 0x20 && c < 0x7F && c != ':' && c != '(' && c != ')' && c != ',' && c != ';' &&
               c != '"' && c != '/' && c != '[' && c != ']' && c != '?' && c != '=' && c != '{' &&
               c != '}' && c != '\\' && c != '<' && c != '>' && c != '@';
    });
}

// Refuses CR, LF and other control characters except tab, so a value cannot start another header
// line. Bytes from 0x80 up pass, and so does an empty value.
bool IsHeaderValue(std::string_view value) {
    return std::all_of(value.begin(), value.end(),
                       [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7F); });
}

// A plain absolute path becomes a file:// URL, escaped so that curl reads it as written.
std::string ToCurlUrl(const std::string& url) {
    if (url.empty() || url.front() != '/') return url;
    std::string escaped = "file://";
    for (const char raw : url) {
        const auto c = static_cast<unsigned char>(raw);
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped.push_back(raw);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

// Maps common curl codes to fixed texts, which win over `detail`. Other codes give curl's detailed
// message, or its generic text for the code when there is no detail.
std::string ConnectionErrorText(CURLcode code, const std::string& detail) {
    switch (code) {
        case CURLE_COULDNT_CONNECT:
        case CURLE_FILE_COULDNT_READ_FILE: return "Cannot connect to destination host";
        case CURLE_COULDNT_RESOLVE_HOST: return "Cannot resolve destination host";
        case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve proxy";
        case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR: return "Unable to complete SSL connection";
        case CURLE_GOT_NOTHING: return "Received no data in response";
        case CURLE_TOO_MANY_REDIRECTS: return "Redirect limit exceeded";
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return "Malformed URL";
        default: break;
    }
    return detail.empty() ? curl_easy_strerror(code) : detail;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)) {
    // curl may write up to CURL_ERROR_SIZE bytes through the pointer it gets in MakeEasyHandle, so
    // the string has to keep this size and must not be reallocated while a handle uses it.
    curlError_.assign(CURL_ERROR_SIZE, '\0');
}

WebRequest::~WebRequest() = default;

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url), kGet);
    request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>());
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), form.data(), form.contentType());
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto request = std::make_shared<WebRequest>(std::move(url), kPost);
    request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>());
    request->SetUploadHandler(
        std::make_shared<UploadHandler>(std::move(body), std::move(contentType)));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body) {
    auto request = std::make_shared<WebRequest>(std::move(url), kPut);
    request->SetDownloadHandler(std::make_shared<DownloadHandlerBuffer>());
    request->SetUploadHandler(std::make_shared<UploadHandler>(std::move(body)));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, std::uint32_t version,
                                                       std::uint32_t crc) {
    // The URL is copied here because the handler below takes the original by move.
    auto request = std::make_shared<WebRequest>(url, kGet);
    request->SetDownloadHandler(
        std::make_shared<DownloadHandlerAssetBundle>(std::move(url), version, crc));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetAssetBundle(std::string url, std::uint32_t crc) {
    auto request = std::make_shared<WebRequest>(url, kGet);
    request->SetDownloadHandler(std::make_shared<DownloadHandlerAssetBundle>(std::move(url), crc));
    return request;
}

void WebRequest::SetDefaultCaBundle(std::filesystem::path caFile) {
    DefaultCa() = std::move(caFile);
    // Without an extra CA no combined bundle is needed: MakeEasyHandle passes the default path
    // straight to curl.
    if (!ExtraCaText().empty()) SetTrustedBundle(MakeTrustedBundle());
}

const std::filesystem::path& WebRequest::defaultCaBundle() { return DefaultCa(); }

// An empty path removes the extra CA along with the combined bundle made from it.
void WebRequest::SetExtraCaFile(std::filesystem::path caFile) {
    if (caFile.empty()) {
        ExtraCa().clear();
        ExtraCaText().clear();
        TrustedBundleText().clear();
        TrustedBundleFile().clear();
        return;
    }
    // The file is read and checked before a setting changes, so a throw leaves the earlier CA in
    // force.
    std::string text = ReadWhole(caFile);
    if (text.find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        throw std::runtime_error("no PEM certificate in " + caFile.string());
    ExtraCa() = std::move(caFile);
    ExtraCaText() = std::move(text);
    SetTrustedBundle(MakeTrustedBundle());
}

const std::filesystem::path& WebRequest::extraCaFile() { return ExtraCa(); }

// Guards the setters. A request for a versioned bundle may read these fields a frame after it was
// sent, so they must not change once sent_ is set.
void WebRequest::RequireModifiable() const {
    if (sent_) throw std::logic_error("WebRequest: the request to " + url_ + " was sent already");
}

void WebRequest::SetUrl(std::string url) {
    RequireModifiable();
    url_ = std::move(url);
}

void WebRequest::SetMethod(std::string method) {
    RequireModifiable();
    if (!IsToken(method)) throw std::invalid_argument("WebRequest: bad method '" + method + "'");
    method_ = std::move(method);
}

void WebRequest::SetTimeout(int seconds) {
    RequireModifiable();
    // Negative values become 0, which curl takes as no time limit.
    timeout_ = std::max(0, seconds);
}

void WebRequest::SetChunkedTransfer(bool chunked) {
    RequireModifiable();
    chunked_ = chunked;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    RequireModifiable();
    if (!IsToken(name)) throw std::invalid_argument("WebRequest: bad header name '" + name + "'");
    if (!IsHeaderValue(value)) {
        throw std::invalid_argument("WebRequest: bad value for the header '" + name + "'");
    }
    // Replacing the value in place keeps one entry per name, so GetRequestHeader can stop at its
    // first match. The spelling given first stays.
    for (auto& [known, knownValue] : requestHeaders_) {
        if (SameText(known, name)) {
            knownValue = value;
            return;
        }
    }
    requestHeaders_.emplace_back(name, value);
}

std::optional<std::string> WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& [known, value] : requestHeaders_) {
        if (SameText(known, name)) return value;
    }
    return std::nullopt;
}

std::optional<std::string> WebRequest::GetResponseHeader(const std::string& name) const {
    std::optional<std::string> found;
    for (const auto& [known, value] : responseHeaders_) {
        // No early exit: when a header is repeated, the value that arrived last is returned.
        if (SameText(known, name)) found = value;
    }
    return found;
}

void WebRequest::SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) {
    RequireModifiable();
    download_ = std::move(handler);
}

void WebRequest::SetUploadHandler(std::shared_ptr<UploadHandler> handler) {
    RequireModifiable();
    upload_ = std::move(handler);
}

// A finished request reports 1 whatever its result. A total of 0 means it is not known yet and
// also must not be divided by. 50 of 200 bytes give 0.25; the cap covers a body that outgrows the
// reported total.
float WebRequest::downloadProgress() const {
    if (isDone()) return 1.0f;
    if (downloadTotal_ == 0) return 0.0f;
    return std::min(1.0f,
                    static_cast<float>(downloadedBytes_) / static_cast<float>(downloadTotal_));
}

float WebRequest::uploadProgress() const {
    // With no upload handler there is nothing to measure, so progress stays at 0 until the request
    // is done.
    if (isDone() || !upload_) return isDone() ? 1.0f : 0.0f;
    if (uploadTotal_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(uploadedBytes_) / static_cast<float>(uploadTotal_));
}

const char* WebRequest::ToString(Result result) {
    switch (result) {
        case Result::InProgress: return "InProgress";
        case Result::Success: return "Success";
        case Result::ConnectionError: return "ConnectionError";
        case Result::ProtocolError: return "ProtocolError";
        case Result::DataProcessingError: return "DataProcessingError";
    }
    return "Unknown";
}

// The request must be owned by a shared_ptr, otherwise shared_from_this throws. The operation gets
// just a weak pointer, which avoids an ownership cycle with operation_.
std::shared_ptr<WebRequestAsyncOperation> WebRequest::SendWebRequest() {
    RequireModifiable();
    sent_ = true;
    operation_ = std::make_shared<WebRequestAsyncOperation>(weak_from_this());
    std::shared_ptr<WebRequest> self = shared_from_this();
    auto bundle = std::dynamic_pointer_cast<DownloadHandlerAssetBundle>(download_);
    if (bundle && bundle->version_) {
        // A cached bundle needs no transfer; it is taken in the next frame like any result.
        AsyncOperation::RunNextFrame([self, bundle] {
            // Abort may have ended the request while it waited for this frame; starting a transfer
            // now would revive it.
            if (self->isDone()) return;
            if (!bundle->LoadCached()) {
                self->StartTransfer();
                return;
            }
            bundle->done_ = true;
            // LoadCached has set the bundle already. The handler's own Finish is left out, as it
            // would treat the missing body as an empty download.
            self->Finish(Result::Success, {});
        });
        return operation_;
    }
    StartTransfer();
    return operation_;
}

// Builds the configured handle and its header list; the caller takes over both. Returns null, with
// headersOut untouched, when curl has no handle to give.
void* WebRequest::MakeEasyHandle(void*& headersOut) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, ToCurlUrl(url_).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A secure request is never redirected to a plain one: its URL and body may carry a session.
    const bool secure = url_.starts_with("https://");
    // Neither list contains "file", so a server cannot redirect a request to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
    // Keeps curl from using signals, for instance for timeouts, which do not mix well with
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The combined bundle is preferred as a file, then as text; without an extra CA the default
    // bundle is used. If none of these is set, curl keeps its built-in choice.
    if (!ExtraCaText().empty() && !TrustedBundleFile().empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, TrustedBundleFile().c_str());
        // The file holds the default bundle already; without a CA folder beside it curl may keep
        // the parsed store between connections.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    } else if (!ExtraCaText().empty()) {
        // curl copies the blob: the text need not outlive this call.
        std::string& bundle = TrustedBundleText();
        curl_blob blob{bundle.data(), bundle.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    } else if (!DefaultCa().empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, DefaultCa().c_str());
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // From here on curl holds raw pointers to this request and its buffer. The shared pointer
    // passed to CurlMulti::Add keeps them valid during the transfer.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::CurlWrite);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::CurlHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequest::CurlProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // curl leaves its progress callback off unless this is set to 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    // GET and HEAD take the branches without a body, so chunking does not apply to them.
    const bool sendsChunked = chunked_ && upload_ && method_ != kGet && method_ != "HEAD";
    if (method_ == kGet) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else if (method_ == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else {
        // Other methods are sent like a POST with the verb replaced, so PUT carries its body the
        // same way.
        if (method_ != kPost) curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method_.c_str());
        // The conditional yields a temporary string, a copy even when upload_ is set, which lives
        // until the end of this block. curl therefore has to copy it below or read from the
        // handler instead.
        const std::string& body = upload_ ? upload_->data() : std::string();
        uploadTotal_ = body.size();
        if (sendsChunked) {
            // The upload handler owns the body for as long as the transfer runs.
            uploadOffset_ = 0;
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &WebRequest::CurlRead);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &WebRequest::CurlSeek);
            curl_easy_setopt(easy, CURLOPT_SEEKDATA, this);
        } else {
            // The size must be set before COPYPOSTFIELDS: curl then copies that many bytes and
            // does not stop at the first zero byte of a binary body.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
        }
    }

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : requestHeaders_) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // A Content-Type set by the caller wins; adding the handler's as well would send two.
    if (upload_ && !GetRequestHeader("Content-Type")) {
        headers = curl_slist_append(headers, ("Content-Type: " + upload_->contentType()).c_str());
    }
    if (sendsChunked) headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
    // No waiting for "100 Continue" before a body.
    headers = curl_slist_append(headers, "Expect:");
    // curl does not copy the list, so it must stay allocated until the transfer is over. That is
    // why it is returned beside the handle.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    headersOut = headers;
    return easy;
}

void WebRequest::StartTransfer() {
    void* headers = nullptr;
    void* easy = MakeEasyHandle(headers);
    if (easy == nullptr) {
        // This can end the request before SendWebRequest returns; operation_ is set by then, so
        // the operation is finished too.
        Finish(Result::ConnectionError, "Cannot start the request");
        return;
    }
    CurlMulti::Instance().Add(shared_from_this(), easy, headers);
}

// Passes body bytes to the download handler; without one they are counted and dropped. Returning
// fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, and the saved handlerError_
// lets OnTransferEnded tell a handler failure from other write errors.
std::size_t WebRequest::CurlWrite(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    request->downloadedBytes_ += bytes;
    if (!request->download_) return bytes;
    if (request->download_->ReceiveData(std::string_view(data, bytes))) return bytes;
    request->handlerError_ = request->download_->error();
    return 0;
}

// Receives one header line per call. "X-Id:  7" with its line ending is stored as "X-Id" and "7";
// a line without a colon, such as the blank one after the headers, is skipped. The return value
// must be the full size, or curl would stop the transfer.
std::size_t WebRequest::CurlHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or a 100 Continue) starts its headers afresh.
        request->statusLine_ = std::string(line);
        request->responseHeaders_.clear();
        return bytes;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    request->responseHeaders_.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

// Copies the next piece of a chunked body. With 10 bytes in all, an offset of 8 and room for 16,
// it copies 2 and moves the offset to 10; the next call returns 0, which tells curl that the body
// is complete.
std::size_t WebRequest::CurlRead(char* buffer, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    if (!request->upload_) return 0;
    const std::string& body = request->upload_->data();
    const std::size_t offset = std::min(request->uploadOffset_, body.size());
    const std::size_t bytes = std::min(body.size() - offset, size * count);
    std::memcpy(buffer, body.data() + offset, bytes);
    request->uploadOffset_ = offset + bytes;
    return bytes;
}

// Lets curl rewind the body when it has to send it again, as after some redirects. Accepts
// absolute positions from 0 to the body's size; an offset equal to the size is valid and leaves
// nothing to read.
int WebRequest::CurlSeek(void* self, std::int64_t offset, int origin) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t size = request->upload_ ? request->upload_->data().size() : 0;
    if (origin != SEEK_SET || offset < 0 || static_cast<std::uint64_t>(offset) > size)
        return CURL_SEEKFUNC_CANTSEEK;
    request->uploadOffset_ = static_cast<std::size_t>(offset);
    return CURL_SEEKFUNC_OK;
}

int WebRequest::CurlProgress(void* self, std::int64_t downloadTotal, std::int64_t downloaded,
                             std::int64_t uploadTotal, std::int64_t uploaded) {
    auto* request = static_cast<WebRequest*>(self);
    (void)downloaded;
    // `downloaded` is ignored because CurlWrite counts the bytes it receives.
    request->downloadTotal_ = static_cast<std::uint64_t>(std::max<std::int64_t>(0, downloadTotal));
    request->uploadedBytes_ = static_cast<std::uint64_t>(std::max<std::int64_t>(0, uploaded));
    // curl reports 0 while it does not know the total; the body size from MakeEasyHandle is then
    // kept.
    if (uploadTotal > 0) request->uploadTotal_ = static_cast<std::uint64_t>(uploadTotal);
    // Any other value than 0 could make curl abort the transfer.
    return 0;
}

// Turns curl's outcome into one result, checking in order: handler failure, transport error, HTTP
// status, then the handler's final step. On each path the download handler finishes before the
// request does, so listeners find partial data already dealt with.
void WebRequest::OnTransferEnded(int curlCode, long responseCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // Other URLs, such as a plain file path, report 0 and so cannot fail the status check below.
    responseCode_ = url_.starts_with("http") ? responseCode : 0;
    if (code == CURLE_WRITE_ERROR && !handlerError_.empty()) {
        if (download_) download_->Finish(false);
        Finish(Result::DataProcessingError, handlerError_);
        return;
    }
    if (code != CURLE_OK) {
        if (download_) download_->Finish(false);
        Finish(Result::ConnectionError, ConnectionErrorText(code, curlError_.c_str()));
        return;
    }
    if (responseCode_ >= 400) {
        if (download_) download_->Finish(false);
        // The server's own status line becomes the error text; without one, a 404 reads "HTTP/1.1
        // 404".
        const std::string status =
            statusLine_.empty() ? fmt::format("HTTP/1.1 {}", responseCode_) : statusLine_;
        Finish(Result::ProtocolError, status);
        return;
    }
    // A complete transfer can still fail here, for example on a bundle's CRC mismatch or a file
    // that cannot be moved into place.
    if (download_ && !download_->Finish(true)) {
        Finish(Result::DataProcessingError, download_->error());
        return;
    }
    Finish(Result::Success, {});
}

void WebRequest::OnTransferRestarted() {
    // Without this a chunked body would go on from the old offset, and CurlRead would report its
    // end at once if it had been sent whole.
    uploadOffset_ = 0;
    uploadedBytes_ = 0;
    std::fill(curlError_.begin(), curlError_.end(), '\0');
}

// Records the abort and lets the handler clean up, but does not go through Finish, so the
// operation's listeners are not called.
void WebRequest::OnDropped() {
    if (isDone()) return;
    result_ = Result::ConnectionError;
    error_ = "Request aborted";
    if (download_) download_->Finish(false);
}

void WebRequest::Finish(Result result, std::string error) {
    // The first result stands; a later call changes nothing and does not notify twice.
    if (isDone()) return;
    result_ = result;
    error_ = std::move(error);
    // Result, error and done_ are in place before the operation finishes, so its listeners see the
    // final state.
    if (download_) download_->done_ = true;
    // Keeps this request alive for the listeners, whoever else lets go of it.
    std::shared_ptr<WebRequest> self = weak_from_this().lock();
    if (operation_) operation_->Finish();
}

void WebRequest::Abort() {
    if (!sent_ || isDone()) return;
    // The transfer is cancelled first, so that no more data reaches the handler after its Finish.
    // A request still waiting for its cache lookup has no transfer; setting its result makes the
    // queued callback return.
    CurlMulti::Instance().Cancel(*this);
    if (download_) download_->Finish(false);
    Finish(Result::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
    // Must come before the resets: Abort needs the download handler to discard what it received,
    // and a running chunked upload reads from upload_. For a request not sent or already done it
    // does nothing.
    Abort();
    download_.reset();
    upload_.reset();
}

}  // namespace engine
