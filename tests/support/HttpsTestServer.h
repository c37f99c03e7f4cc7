#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// One request as the test server saw it.
struct RecordedRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string method;
    std::string path;
    // In the order sent, repeated names kept.
    Pairs query;
    // Url-encoded fields in the order sent; multipart text and file parts (the file's bytes as
    // the value).
    Pairs form;
    Pairs headers;
    std::string body;

    // The first value of a header (names ignore case), or nullopt.
    std::optional<std::string> Header(const std::string& name) const;
};

// What the server answers: Reply(404, "missing").Delay(2s), and so on.
struct Reply {
    Reply() = default;
    explicit Reply(int status, std::string body = {}) : status(status), body(std::move(body)) {}
    explicit Reply(std::string body) : body(std::move(body)) {}

    Reply& Type(std::string type) {
        contentType = std::move(type);
        return *this;
    }
    Reply& Header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    Reply& Delay(std::chrono::milliseconds wait) {
        delay = wait;
        return *this;
    }
    Reply& CutAfter(std::size_t bytes) {
        cutAfter = bytes;
        return *this;
    }

    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    RecordedRequest::Pairs headers;
    // Waits this long before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
    // Announces the whole body but sends only this many bytes of it, then drops the connection.
    std::optional<std::size_t> cutAfter;
};

// A loopback HTTPS server for tests: listens on 127.0.0.1 on a free port with a certificate for
// 127.0.0.1 and localhost, issued at start-up by a CA of its own whose certificate caFile()
// names (hand it to the client; without it the client must refuse the server). Paths without
// a handler answer 404. Every request is recorded. Runs on threads of its own until Stop or
// destruction.
class HttpsTestServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;

    HttpsTestServer();
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // For any method on exactly this path (no query).
    void Handle(const std::string& path, Handler handler);
    void Handle(const std::string& path, Reply reply);

    int port() const { return port_; }
    // "https://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    const std::filesystem::path& caFile() const { return caFile_; }

    std::vector<RecordedRequest> requests() const;
    // Stops listening; the port then refuses connections.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::filesystem::path folder_;
    std::filesystem::path caFile_;
};

}  // namespace testsupport
