// Round trips to the development server over loopback HTTPS, with the server in this process and
// a registered player: one signed "user.my" at a time (BM_DevServerSignedRequest: the median
// answer time, "median_ms", and the 90th percentile, "p90_ms") and 16 clients at once, each with
// its own player and connection (BM_DevServerParallelClients: "answers_per_second").
//
// Anchor: the same round trips against a bare server of the HTTP library on the same kind of
// certificate, answering every request with a fixed small JSON body, measured in the same run.
// "x_bare_server" is the development server's median over the bare server's (for throughput:
// the bare server's answers per second over the development server's), which is what the
// server's own work adds to one HTTPS round trip: reading the request, the signature and
// session checks, the SQLite transaction, the answer and the request log line. The clients
// keep their connections and send without delay, as the game's HTTP client does.

#include "DevServer.h"
#include "DevServerOptions.h"

#include "platform/json/Value.h"
#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"
#include "server/core/RequestUrlBuilder.h"
#include "server/core/logger/RequestLoggerFactory.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kServerKey = "bench-signing-secret";
constexpr int kParallelClients = 16;
constexpr int kAnswersPerClient = 20;

// The source tree's data folder; the build names this file relative to the build folder, where
// the executable lies.
fs::path SourceData() {
    fs::path tree = fs::path(__FILE__).parent_path().parent_path();
    if (tree.is_relative()) tree = fs::read_symlink("/proc/self/exe").parent_path() / tree;
    return tree / "data";
}

class SignedRequest : public vornhald::server::RequestBase {
public:
    explicit SignedRequest(std::string method) : RequestBase(std::move(method), false, false) {}
};

// One connection kept open to a server, as the game's client keeps its own.
class Connection {
public:
    Connection(int port, const fs::path& ca) : _http("127.0.0.1", port) {
        _http.set_ca_cert_path(ca.c_str());
        _http.enable_server_certificate_verification(true);
        _http.set_keep_alive(true);
        _http.set_tcp_nodelay(true);
        _http.set_read_timeout(20, 0);
        _http.set_url_encode(false);
    }

    std::string Get(const std::string& target) {
        const auto result = _http.Get(target);
        if (!result || result->status != 200)
            throw std::runtime_error("no answer to " + target.substr(0, target.find('?')));
        return result->body;
    }

private:
    httplib::SSLClient _http;
};

// The development server on a free port with a fresh state folder, and the bare server beside
// it; both run until the benchmark executable ends.
class Servers {
public:
    static Servers& Get() {
        static Servers servers;
        return servers;
    }

    ~Servers() {
        _server->Stop();
        _serverThread.join();
        _bare->stop();
        _bareThread.join();
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    int port() const { return _port; }
    int barePort() const { return _barePort; }
    const fs::path& caFile() const { return _caFile; }

    // A new player's signed "user.my": the same URL may be sent again and again.
    std::string NewPlayerTarget() {
        Connection connection(_port, _caFile);
        const json::Value answer =
            json::Parse(connection.Get(Target("", "", "initV3",
                                              {{"register", "true"},
                                               {"language", "en"},
                                               {"initLibrary", "sample-1.0"},
                                               {"libraryList", R"(["sample-1.0"])"},
                                               {"deviceName", "bench"}})));
        const json::Value& game = answer.at("response").at("game");
        const std::string platformId = game.at("authvars").at("platformId").get<std::string>();
        return Target(platformId, game.at("pid").get<std::string>(), "user.my",
                      {{"pid", platformId}, {"sid", "1"}});
    }

private:
    Servers() {
        char pattern[] = "/tmp/kestrune-devserver-bench-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
        _folder = pattern;
        kestrune::devserver::DevServerOptions options;
        options.state = _folder / "state";
        options.port = 0;
        options.secrets = _folder / "secrets.json";
        std::ofstream(*options.secrets) << json::Dump(json::Value{{"serverKey", kServerKey}});
        options.data = SourceData();
        _server = std::make_unique<kestrune::devserver::DevServer>(options);

        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        std::FILE* announce = ::fdopen(ends[1], "w");
        _serverThread = std::thread([this, announce] {
            _server->Run(announce, false);
            std::fclose(announce);
        });
        std::FILE* lines = ::fdopen(ends[0], "r");
        char line[4096];
        while (_port == 0 && std::fgets(line, sizeof line, lines) != nullptr) {
            const std::string text(line);
            if (text.starts_with("ca ")) _caFile = text.substr(3, text.size() - 4);
            if (text.starts_with("listening on 127.0.0.1:")) _port = std::stoi(text.substr(23));
        }
        std::fclose(lines);
        if (_port == 0) throw std::runtime_error("the development server did not start");

        const fs::path tls = options.state / "tls";
        _bare = std::make_unique<httplib::SSLServer>((tls / "server.pem").c_str(),
                                                     (tls / "server.key").c_str());
        _bare->set_tcp_nodelay(true);
        _bare->set_keep_alive_timeout(1);
        _bare->Get(".*", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"response":{},"system":{"time":0}})", "application/json");
        });
        _barePort = _bare->bind_to_any_port("127.0.0.1");
        _bareThread = std::thread([this] { _bare->listen_after_bind(); });
    }

    std::string Target(const std::string& platformId, const std::string& pid,
                       const std::string& method,
                       const std::vector<std::pair<std::string, std::string>>& args) const {
        const std::string host = "127.0.0.1:" + std::to_string(_port);
        auto auth = std::make_shared<vornhald::server::AuthData>("ravelmoor", kServerKey,
                                                                 platformId, "ot", host, "");
        auth->pid = pid;
        auth->locale = "en";
        vornhald::server::RequestUrlBuilder builder(
            auth, vornhald::server::logger::RequestLoggerFactory::Create());
        const auto request = std::make_shared<SignedRequest>(method);
        for (const auto& [name, value] : args) request->AddArgument(name, value);
        return builder.BuildURL(*request).substr(std::string("https://").size() + host.size());
    }

    fs::path _folder;
    std::unique_ptr<kestrune::devserver::DevServer> _server;
    std::thread _serverThread;
    int _port = 0;
    fs::path _caFile;
    std::unique_ptr<httplib::SSLServer> _bare;
    std::thread _bareThread;
    int _barePort = 0;
};

// The value that `share` of the values do not exceed.
double Quantile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_DevServerSignedRequest(benchmark::State& state) {
    Servers& servers = Servers::Get();
    const std::string target = servers.NewPlayerTarget();
    Connection connection(servers.port(), servers.caFile());
    connection.Get(target);
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(connection.Get(target));
        times.push_back(MillisecondsSince(start));
    }

    Connection bare(servers.barePort(), servers.caFile());
    bare.Get("/");
    std::vector<double> anchor;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(bare.Get("/"));
        anchor.push_back(MillisecondsSince(start));
    }
    const double median = Quantile(times, 0.5);
    const double bareMedian = Quantile(anchor, 0.5);
    state.counters["median_ms"] = median;
    // A new connection (the server ends one after a few requests) costs a TLS handshake.
    state.counters["p90_ms"] = Quantile(times, 0.9);
    state.counters["bare_p90_ms"] = Quantile(anchor, 0.9);
    state.counters["bare_median_ms"] = bareMedian;
    state.counters["x_bare_server"] = bareMedian > 0.0 ? median / bareMedian : 0.0;
}
BENCHMARK(BM_DevServerSignedRequest)->UseRealTime()->Unit(benchmark::kMillisecond);

// Seconds for every client to get its answers, each on its own thread and connection.
double RunClients(std::vector<std::unique_ptr<Connection>>& connections,
                  const std::vector<std::string>& targets) {
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    for (std::size_t i = 0; i < connections.size(); ++i) {
        clients.emplace_back([&connection = *connections[i], &target = targets[i]] {
            for (int n = 0; n < kAnswersPerClient; ++n)
                benchmark::DoNotOptimize(connection.Get(target));
        });
    }
    for (auto& client : clients) client.join();
    return MillisecondsSince(start) / 1000.0;
}

void BM_DevServerParallelClients(benchmark::State& state) {
    Servers& servers = Servers::Get();
    std::vector<std::string> targets;
    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<std::unique_ptr<Connection>> bareConnections;
    for (int i = 0; i < kParallelClients; ++i) {
        targets.push_back(servers.NewPlayerTarget());
        connections.push_back(std::make_unique<Connection>(servers.port(), servers.caFile()));
        bareConnections.push_back(
            std::make_unique<Connection>(servers.barePort(), servers.caFile()));
    }
    double seconds = 0.0;
    for (auto _ : state) seconds += RunClients(connections, targets);

    double bareSeconds = 0.0;
    const std::vector<std::string> bareTargets(targets.size(), "/");
    for (std::int64_t i = 0; i < state.iterations(); ++i)
        bareSeconds += RunClients(bareConnections, bareTargets);
    const double answers =
        static_cast<double>(state.iterations()) * kParallelClients * kAnswersPerClient;
    const double rate = seconds > 0.0 ? answers / seconds : 0.0;
    const double bareRate = bareSeconds > 0.0 ? answers / bareSeconds : 0.0;
    state.counters["answers_per_second"] = rate;
    state.counters["bare_answers_per_second"] = bareRate;
    state.counters["x_bare_server"] = rate > 0.0 ? bareRate / rate : 0.0;
}
BENCHMARK(BM_DevServerParallelClients)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
