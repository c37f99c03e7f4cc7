#include "DevServer.h"

#include "DevCertificates.h"
#include "Envelope.h"
#include "FaultSwitch.h"
#include "Fixtures.h"
#include "MethodError.h"
#include "MethodTable.h"
#include "PlatformHost.h"
#include "PlatformStore.h"
#include "PlayerStore.h"
#include "RequestLog.h"
#include "ServerClock.h"
#include "StaticHost.h"

#include "core/config/Secrets.h"
#include "server/core/RequestUrlBuilder.h"

#include <httplib.h>
#include <openssl/crypto.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

namespace kestrune::devserver {
namespace {

namespace fs = std::filesystem;

std::string ProjectOf(const fs::path& data) {
    const fs::path file = data / "Resources" / "GameConfiguration.json";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const json::Value configuration = json::Parse(text.str());
        const std::string project = configuration.value("_projectName", std::string());
        if (!project.empty()) return project;
    } catch (const std::exception&) {
    }
    throw std::runtime_error("no project name in " + file.string());
}

void PrepareState(const DevServerOptions& options) {
    std::error_code error;
    fs::create_directories(options.state, error);
    if (error)
        throw std::runtime_error("cannot make the state folder " + options.state.string() + ": " +
                                 error.message());
    ::chmod(options.state.c_str(), 0700);
    if (!options.reset) return;
    for (const char* name :
         {"players.db", "players.db-wal", "players.db-shm", "requests.log", "faults.json"})
        fs::remove(options.state / name, error);
}

std::string SecretOf(const DevServerOptions& options) {
    if (!options.secrets)
        throw std::runtime_error("no secrets file: pass --secrets FILE or set KESTRUNE_SECRETS");
    return vornhald::config::Secrets::Read(*options.secrets).Get("serverKey");
}

bool SameDigest(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// What the request log may show of the arguments: the session number never.
json::Value Redacted(const ProtocolRequest::Pairs& pairs, bool form) {
    json::Value shown = json::Value::array();
    for (const auto& [name, value] : pairs) {
        if (name == "sid") {
            shown.push_back({name, "[redacted]"});
        } else if (form && name == "game") {
            // The uploaded local record carries the session number too.
            shown.push_back({name, "[" + std::to_string(value.size()) + " bytes]"});
        } else {
            shown.push_back({name, value});
        }
    }
    return shown;
}

// The answer body with every number turned into its text: an envelope of wrong field types.
void NumbersToTexts(json::Value& value) {
    if (value.is_number()) {
        value = value.dump();
    } else if (value.is_structured()) {
        for (auto& item : value) NumbersToTexts(item);
    }
}

// The whole length announced, half of the body sent, and the connection closed.
void SetCut(httplib::Response& response, const std::string& body, const char* type) {
    response.set_header("Connection", "close");
    // The provider announces the whole length and stops half-way: the connection drops
    // mid-body. (A shorter content would go out whole, with its own length.)
    const std::size_t cut = body.size() / 2;
    response.set_content_provider(
        body.size(), type,
        [body, cut](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            if (offset >= cut) return false;
            const std::size_t send = std::min(length, cut - offset);
            sink.write(body.data() + offset, send);
            return offset + send < cut;
        });
}

std::string OverTheLimit() {
    return "a body over " + std::to_string(DevServer::MaxBodySize) + " bytes";
}

// Why a request's body is refused before any of it is read: a declared length over the limit,
// or a body with a method other than POST (only POST bodies are read here, under the limit; the
// library would read another method's chunked body whole, or not at all and take it for the
// next request).
std::optional<std::string> BodyRefusal(const httplib::Request& request) {
    if (request.has_header("Content-Length")) {
        const std::string text = request.get_header_value("Content-Length");
        std::uint64_t length = 0;
        const auto error = std::from_chars(text.data(), text.data() + text.size(), length).ec;
        if (error == std::errc::result_out_of_range ||
            (error == std::errc{} && length > DevServer::MaxBodySize))
            return OverTheLimit();
        if (request.method != "POST" && error == std::errc{} && length > 0)
            return "a body with " + request.method;
    }
    if (request.method != "POST" && request.has_header("Transfer-Encoding"))
        return "a body with " + request.method;
    return std::nullopt;
}

// Answers `status` and ends the connection with the answer, so that the rest of the body is
// never read: a connection kept open would read it as the next request. The library ends a
// connection whose answer did not go out whole; this answer goes out whole, then says it did
// not. `withLength` adds the length header for an answer the library writes without one (the
// one that replaces "100 Continue").
void RefuseBody(httplib::Response& response, int status, const std::string& why,
                bool withLength = false) {
    const std::string text = why + "\n";
    response.status = status;
    response.set_header("Connection", "close");
    if (withLength) response.set_header("Content-Length", std::to_string(text.size()));
    response.set_content_provider(text.size(), "text/plain",
                                  [text](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      sink.write(text.data() + offset, text.size() - offset);
                                      return false;
                                  });
}

}  // namespace

struct DevServer::Impl {
    explicit Impl(DevServerOptions given)
        : options(std::move(given)),
          project(ProjectOf(options.data)),
          serverKey(SecretOf(options)),
          fixtures(Fixtures::Load(options.data)),
          clock(options.time),
          random(options.seed),
          certificates((PrepareState(options), DevCertificates::Prepare(options.state / "tls"))),
          store(options.state / "players.db"),
          log(options.state / "requests.log"),
          faults(options.faults, options.state / "faults.json"),
          staticHost(fixtures, options.data / "devserver" / "static"),
          server(certificates.certFile().c_str(), certificates.keyFile().c_str()) {
        if (!server.is_valid()) throw std::runtime_error("the TLS server did not start");
        identity.pid = static_cast<std::int32_t>(::getpid());
        PlatformStore::CreateSchema(store.Db());
        // Small answers leave at once: the library writes the head and the body apart, and with
        // Nagle's algorithm the body waited for the client's delayed acknowledgement of the head.
        server.set_tcp_nodelay(true);
        server.set_payload_max_length(DevServer::MaxBodySize);
        server.set_keep_alive_timeout(1);
        // One body limit, however the body comes: a declared length is judged before "100
        // Continue" or, without that expectation, before the body is read; a chunked body as it
        // is read.
        server.set_expect_100_continue_handler(
            [](const httplib::Request& request, httplib::Response& response) {
                const auto refusal = BodyRefusal(request);
                if (!refusal) return 100;
                RefuseBody(response, 413, *refusal, true);
                return 413;
            });
        server.set_pre_routing_handler(
            [](const httplib::Request& request, httplib::Response& response) {
                const auto refusal = BodyRefusal(request);
                if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
                RefuseBody(response, 413, *refusal);
                return httplib::Server::HandlerResponse::Handled;
            });
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            Serve(request, response);
        };
        server.Get(".*", serve);
        // The body is read here rather than by the library, which refuses url-encoded forms over
        // 8 KiB (the client's forms are larger: local records, analytics batches, error records).
        server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& content) {
            std::string body;
            bool over = false;
            const bool read = content([&body, &over](const char* data, std::size_t length) {
                over = length > DevServer::MaxBodySize - body.size();
                if (!over) body.append(data, length);
                return !over;
            });
            if (over) {
                RefuseBody(response, 413, OverTheLimit());
                return;
            }
            if (!read) {
                RefuseBody(response, 400, "a body that did not arrive whole");
                return;
            }
            httplib::Request whole = request;
            whole.body = std::move(body);
            Serve(whole, response);
        });
        // Requests refused before their method ran (a body over the limit) are logged here.
        server.set_logger(
            [this](const httplib::Request& request, const httplib::Response& response) {
                if (std::exchange(handledHere, false)) return;
                log.Write({{"time", clock.NowMilliseconds()},
                           {"path", request.path},
                           {"outcome", "refused"},
                           {"status", response.status}});
            });
        server.set_exception_handler(
            [](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
                response.status = 500;
                response.set_content("internal error", "text/plain");
            });
    }

    json::Value System() const {
        return {{"host", identity.apiHost},
                {"pid", identity.pid},
                {"time", clock.NowMilliseconds()},
                {"generation", 1.0},
                {"origin", "kestrune-devserver"}};
    }

    // Waits out a delay fault; Stop cuts it short.
    void Wait(int milliseconds) {
        std::unique_lock lock(stopMutex);
        stopping.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return stopped; });
    }

    void Serve(const httplib::Request& http, httplib::Response& response) {
        handledHere = true;
        json::Value entry = {{"time", clock.NowMilliseconds()}, {"path", http.path}};
        try {
            if (http.path.starts_with("/static/")) {
                ServeStatic(http, response, entry);
            } else if (http.path.starts_with(PlatformHost::Prefix)) {
                ServePlatform(http, response, entry);
            } else {
                ServeMethod(http, response, entry);
            }
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "kestrune-devserver: %s: %s\n", http.path.c_str(), failure.what());
            response.status = 500;
            response.set_content("internal error", "text/plain");
            entry["outcome"] = "internal error";
        }
        // httplib fills in 200 after the handler when nobody set a status.
        entry["status"] = response.status > 0 ? response.status : 200;
        log.Write(entry);
    }

    void ServeStatic(const httplib::Request& http, httplib::Response& response,
                     json::Value& entry) {
        const auto fault = faults.For("static");
        if (fault && fault->kind == Fault::Kind::Delay) Wait(fault->value);
        auto file = staticHost.Serve(std::string_view(http.path).substr(8));
        entry["outcome"] = file.status == 200 ? "ok" : "refused";
        if (fault && fault->ReplacesAnswer()) {
            entry["outcome"] = "fault " + fault->ToString();
            if (fault->kind == Fault::Kind::HttpStatus) {
                response.status = fault->value;
                response.set_content("fault", "text/plain");
            } else if (fault->kind == Fault::Kind::CutBody) {
                SetCut(response, file.body, file.contentType.c_str());
            } else {
                response.set_content("{\"version\": [,", "application/json");
            }
            return;
        }
        response.status = file.status;
        response.set_content(std::move(file.body), file.contentType.c_str());
    }

    // The publishing platform's endpoints; the bearer token is never logged.
    void ServePlatform(const httplib::Request& http, httplib::Response& response,
                       json::Value& entry) {
        std::lock_guard lock(storeMutex);
        PlatformHost::Answer answer;
        store.Begin();
        try {
            PlatformStore platform(store.Db());
            answer = PlatformHost(platform, clock.NowMilliseconds())
                         .Serve(http.method, http.path, http.get_header_value("Authorization"),
                                http.body);
            store.Commit();
        } catch (...) {
            store.Rollback();
            throw;
        }
        entry["outcome"] = answer.status < 300 ? "ok" : "refused";
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    void ServeMethod(const httplib::Request& http, httplib::Response& response,
                     json::Value& entry) {
        const std::size_t question = http.target.find('?');
        const std::string_view query = question == std::string::npos
                                           ? std::string_view()
                                           : std::string_view(http.target).substr(question + 1);
        ProtocolRequest request;
        try {
            request = ProtocolRequest::Parse(http.path, query,
                                             http.get_header_value("Content-Type"), http.body);
        } catch (const MethodError& error) {
            entry["outcome"] = "error " + std::to_string(error.code());
            entry["message"] = error.what();
            Send(response, Envelope::Error(error.code(), error.what(), System()));
            return;
        }
        if (request.project != project) {
            response.status = 404;
            response.set_content("no such project", "text/plain");
            entry["outcome"] = "no such project";
            return;
        }
        entry["method"] = request.method;
        entry["args"] = Redacted(request.args, false);
        entry["form"] = Redacted(request.form, true);
        entry["authvars"] = request.authvars;

        const auto fault = faults.For(request.method);
        if (fault && fault->kind == Fault::Kind::Delay) Wait(fault->value);
        const bool undo = fault && fault->ReplacesAnswer();
        json::Value envelope = Dispatch(request, undo, entry);
        if (!undo) {
            Send(response, envelope);
            return;
        }
        entry["outcome"] = "fault " + fault->ToString();
        switch (fault->kind) {
            case Fault::Kind::HttpStatus:
                response.status = fault->value;
                response.set_content("fault: HTTP " + std::to_string(fault->value), "text/plain");
                break;
            case Fault::Kind::CutBody:
                SetCut(response, json::Dump(envelope), "application/json");
                break;
            case Fault::Kind::MalformedJson:
                response.set_content("{\"response\": {\"user\": [,}", "application/json");
                break;
            case Fault::Kind::ErrorCode:
                Send(response, Envelope::Error(fault->value, "fault", System()));
                break;
            case Fault::Kind::WrongTypes:
                NumbersToTexts(envelope);
                Send(response, envelope);
                break;
            case Fault::Kind::Delay: break;
        }
    }

    static void Send(httplib::Response& response, const json::Value& envelope) {
        response.set_content(json::Dump(envelope), "application/json");
    }

    // The envelope of the request. With `undo` the method's changes are rolled back.
    json::Value Dispatch(const ProtocolRequest& request, bool undo, json::Value& entry) {
        const auto fail = [&](int code, const std::string& message) {
            entry["outcome"] = "error " + std::to_string(code);
            entry["message"] = message;
            return Envelope::Error(code, message, System());
        };
        std::lock_guard lock(storeMutex);
        const auto* method = MethodTable::Game().Find(request.method);
        if (method == nullptr)
            return fail(ErrorCode::UNKNOWN_METHOD, "unknown method " + request.method);
        if (!fixtures.IsNotVerified(request.method)) {
            if (!request.sig || request.sig->empty())
                return fail(ErrorCode::BAD_SIGNATURE, "the request is not signed");
            const std::string expected =
                vornhald::server::RequestUrlBuilder::SignParts(request.SignedParts(), serverKey);
            if (!SameDigest(expected, *request.sig))
                return fail(ErrorCode::BAD_SIGNATURE, "wrong signature");
        }
        if (request.pid && *request.pid != std::to_string(identity.pid)) {
            entry["outcome"] = "redirect";
            return Envelope::Redirect(project, identity.apiHost, std::to_string(identity.pid),
                                      System());
        }

        store.Begin();
        try {
            std::optional<Player> player;
            if (method->access != MethodTable::Access::Open) {
                player = store.FindByPlatformId(request.Authvar("platformId"));
                if (!player) throw MethodError(ErrorCode::USER_NOT_FOUND, "no such player");
            }
            if (method->access == MethodTable::Access::Session) CheckSession(request, *player);
            MethodContext context{request, store, clock, fixtures, identity, random, player};
            json::Value answer = method->handler(context);
            if (undo) {
                store.Rollback();
            } else {
                store.Commit();
            }
            entry["outcome"] = "ok";
            return Envelope::Success(std::move(answer), System());
        } catch (const MethodError& error) {
            store.Rollback();
            return fail(error.code(), error.what());
        } catch (...) {
            store.Rollback();
            throw;
        }
    }

    static void CheckSession(const ProtocolRequest& request, const Player& player) {
        const auto sid = request.Arg("sid");
        if (!sid || sid->empty()) throw MethodError(ErrorCode::SESSION, "no session");
        if (*sid != std::to_string(player.session))
            throw MethodError(ErrorCode::SESSION, "the session has ended");
    }

    // Set on a worker thread while Serve handles its request, for the logger that follows.
    static thread_local bool handledHere;

    DevServerOptions options;
    std::string project;
    std::string serverKey;
    Fixtures fixtures;
    ServerClock clock;
    std::mt19937_64 random;
    DevCertificates certificates;
    PlayerStore store;
    std::mutex storeMutex;
    RequestLog log;
    FaultSwitch faults;
    StaticHost staticHost;
    ServerIdentity identity;
    httplib::SSLServer server;
    std::mutex stopMutex;
    std::condition_variable stopping;
    bool stopped = false;
};

thread_local bool DevServer::Impl::handledHere = false;

DevServer::DevServer(DevServerOptions options)
    : _impl(std::make_unique<Impl>(std::move(options))) {}

DevServer::~DevServer() { Stop(); }

int DevServer::Run(std::FILE* announce, bool handleSignals) {
    Impl& impl = *_impl;
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    std::thread signalThread;
    if (handleSignals) {
        // Blocked before the server's threads start, so that only the waiting thread takes them.
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        signalThread = std::thread([this, signals] {
            int received = 0;
            sigwait(&signals, &received);
            Stop();
        });
    }

    const int port = impl.options.port == 0 ? impl.server.bind_to_any_port("127.0.0.1")
                     : impl.server.bind_to_port("127.0.0.1", impl.options.port) ? impl.options.port
                                                                                : -1;
    int status = 0;
    if (port <= 0) {
        std::fprintf(stderr, "kestrune-devserver: cannot listen on 127.0.0.1:%d\n",
                     impl.options.port);
        status = 1;
    } else {
        impl.identity.apiHost = "127.0.0.1:" + std::to_string(port);
        impl.identity.staticUrl = "https://" + impl.identity.apiHost + "/static";
        std::fprintf(announce, "ca %s\nlistening on %s\n",
                     fs::absolute(impl.certificates.caFile()).c_str(),
                     impl.identity.apiHost.c_str());
        std::fflush(announce);
        // A stop that comes before the library's loop runs would be lost (the library ignores a
        // stop while it is not running yet, and the announce line goes out before the loop
        // starts): until the loop ends, a stop asked for is passed on once the loop runs.
        std::atomic<bool> listening = true;
        std::thread stopper([&impl, &listening] {
            std::unique_lock lock(impl.stopMutex);
            while (listening) {
                if (impl.stopped && impl.server.is_running()) {
                    lock.unlock();
                    impl.server.stop();
                    lock.lock();
                }
                impl.stopping.wait_for(lock, std::chrono::milliseconds(20));
            }
        });
        if (!impl.server.listen_after_bind()) status = 1;
        listening = false;
        impl.stopping.notify_all();
        stopper.join();
    }
    if (handleSignals) {
        // Wakes the waiting thread when the server ended some other way.
        bool stopped = false;
        {
            std::lock_guard lock(impl.stopMutex);
            stopped = impl.stopped;
        }
        if (!stopped) pthread_kill(signalThread.native_handle(), SIGTERM);
        signalThread.join();
    }
    return status;
}

void DevServer::Stop() {
    {
        std::lock_guard lock(_impl->stopMutex);
        _impl->stopped = true;
    }
    _impl->stopping.notify_all();
    _impl->server.stop();
}

}  // namespace kestrune::devserver
