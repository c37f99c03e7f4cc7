/*
 * Runs an HTTPS server on a free loopback port with a certificate issued by a test CA created for
 * this instance, whose PEM file a client can be told to trust. Requests arrive on httplib's
 * threads, are recorded first, and are then answered by the handler registered for their exact
 * path. The test thread registers handlers and reads the recordings at the same time, so both sit
 * behind one mutex together with the stop flag. Stop wakes delayed replies before it joins the
 * listening thread.
 */
#include "support/HttpsTestServer.h"

#include "platform/crypto/CertificateIssuer.h"

#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("HttpsTestServer: " + what);
}

// The explicit flush brings a failed open or write to light here; the stream's destructor would
// swallow it.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out.flush()) Fail("cannot write " + file.string());
}

// mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
// The folder is open to its owner only, which matters as the server's private key is written
// there.
fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "kestrune-https-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
    }
    return pattern;
}

// Splits query or form text into decoded pairs, keeping order and duplicates. For example,
// "a=1&b&&c=x=y" gives a="1", b="" and c="x=y": only the first equals sign splits, and the empty
// item is skipped. Splitting comes before decoding, so an encoded %26 or %3D stays part of its
// name or value. A plus sign becomes a space.
RecordedRequest::Pairs ParsePairs(const std::string& text) {
    RecordedRequest::Pairs pairs;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        const std::size_t equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : item.substr(equals + 1);
        if (!item.empty()) {
            pairs.emplace_back(httplib::detail::decode_url(name, true),
                               httplib::detail::decode_url(value, true));
        }
        // After the last item end is text.size(), so start moves one past it and the loop ends.
        start = end + 1;
    }
    return pairs;
}

bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts are needed because tolower is undefined for negative char values other
               // than EOF.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Header names compare without regard to case, and the first match wins when a header is repeated.
std::optional<std::string> RecordedRequest::Header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
        if (SameText(key, name)) return value;
    }
    return std::nullopt;
}

struct HttpsTestServer::Impl {
    Impl(const fs::path& cert, const fs::path& key) : server(cert.c_str(), key.c_str()) {}

    httplib::SSLServer server;
    std::thread thread;
    // Guards stopped, handlers and requests, which the server's threads and the test's thread
    // share.
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool stopped = false;
    std::map<std::string, Handler> handlers;
    std::vector<RecordedRequest> requests;

    RecordedRequest Record(const httplib::Request& request) const {
        RecordedRequest recorded;
        recorded.method = request.method;
        recorded.path = request.path;
        // Parsed from the raw target because httplib's own parameter map sorts by name and would
        // lose the order sent.
        const std::size_t question = request.target.find('?');
        if (question != std::string::npos)
            recorded.query = ParsePairs(request.target.substr(question + 1));
        for (const auto& [name, value] : request.headers)
            recorded.headers.emplace_back(name, value);
        recorded.body = request.body;
        const std::string type = request.get_header_value("Content-Type");
        // A prefix test, so a trailing "; charset=utf-8" still counts as a form.
        if (type.starts_with("application/x-www-form-urlencoded")) {
            recorded.form = ParsePairs(request.body);
        } else if (request.is_multipart_form_data()) {
            for (const auto& [name, file] : request.files)
                recorded.form.emplace_back(name, file.content);
        }
        return recorded;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const RecordedRequest recorded = Record(request);
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before the handler is looked up, so requests answered with 404 show up in
            // requests() as well.
            requests.push_back(recorded);
            const auto found = handlers.find(recorded.path);
            // The handler is copied and then called without the lock. It may therefore call Handle
            // or requests() itself, which would deadlock on this non-recursive mutex, and a slow
            // one doesn't hold up other requests.
            if (found != handlers.end()) handler = found->second;
        }
        if (!handler) {
            response.status = 404;
            response.set_content("no handler for " + recorded.path, "text/plain");
            return;
        }
        const Reply reply = handler(recorded);
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex);
            // Sleeps for the delay but ends early when Stop sets the flag; the reply is sent in
            // either case.
            stopping.wait_for(lock, reply.delay, [this] { return stopped; });
        }
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (!reply.cutAfter) {
            response.set_content(reply.body, reply.contentType.c_str());
            return;
        }
        const std::string body = reply.body;
        const std::size_t cut = std::min(*reply.cutAfter, body.size());
        // Announces the full body size but delivers only the first cut bytes. With a 10-byte body
        // and cutAfter 4, the first call sends 4 bytes and returns false as 4 < 4 fails, so the
        // client is left waiting for 6 more. The body is captured by value because the provider
        // runs after Serve has returned.
        response.set_content_provider(
            body.size(), reply.contentType.c_str(),
            [body, cut](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                if (offset >= cut) return false;
                const std::size_t send = std::min(length, cut - offset);
                sink.write(body.data() + offset, send);
                // Nothing more comes: the connection drops mid-body.
                return offset + send < cut;
            });
    }
};

HttpsTestServer::HttpsTestServer() : folder_(MakeFolder()) {
    const auto ca = crypto::CertificateIssuer::Create("Kestrune Test CA", 1);
    const auto issued = ca.IssueLoopbackServer(1);
    caFile_ = folder_ / "ca.pem";
    // The PEM files must be on disk before Impl is built, since the SSLServer constructor loads
    // them.
    WriteText(caFile_, ca.CertificatePem());
    WriteText(folder_ / "server.pem", issued.certificatePem);
    WriteText(folder_ / "server.key", issued.keyPem);

    impl_ = std::make_unique<Impl>(folder_ / "server.pem", folder_ / "server.key");
    if (!impl_->server.is_valid()) Fail("the TLS server did not start");
    // Idle kept-alive connections must not hold up Stop for long.
    impl_->server.set_keep_alive_timeout(1);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        impl_->Serve(request, response);
    };
    // Every path goes to Serve, which does its own lookup. A method not listed here, such as
    // PATCH, is not routed to it and so is not recorded.
    impl_->server.Get(".*", serve);
    impl_->server.Post(".*", serve);
    impl_->server.Put(".*", serve);
    impl_->server.Delete(".*", serve);
    // Binding apart from listening makes the port known before the thread starts.
    port_ = impl_->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) Fail("cannot bind 127.0.0.1");
    // The constructor waits until the server runs, because httplib's stop() does nothing before
    // that and a join in Stop could then hang.
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    while (!impl_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stopping first means no thread still uses impl_ when the members go. The error_code overload
// keeps a failed removal from throwing out of the destructor.
HttpsTestServer::~HttpsTestServer() {
    Stop();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void HttpsTestServer::Stop() {
    // Makes a second call harmless, such as the destructor's after a test has stopped the server
    // itself.
    if (!impl_->thread.joinable()) return;
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex so that a delayed reply can't check the flag, miss the notification
        // and sleep its whole delay while join waits.
        impl_->stopped = true;
    }
    impl_->stopping.notify_all();
    impl_->server.stop();
    impl_->thread.join();
}

// Registering a path again replaces its handler from the next lookup on; a request already being
// handled keeps its copy.
void HttpsTestServer::Handle(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->handlers[path] = std::move(handler);
}

void HttpsTestServer::Handle(const std::string& path, Reply reply) {
    Handle(path, [reply](const RecordedRequest&) { return reply; });
}

std::string HttpsTestServer::Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy taken under the lock, which stays valid while more requests come in. It works
// after Stop too.
std::vector<RecordedRequest> HttpsTestServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

}  // namespace testsupport
