#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace net {

class TcpProbe;

// Where and how often the monitor probes. A probe is a TCP connect to host:port; the host may
// be a numeric address or a name. There is no built-in default: the application probes the
// host it talks to (its game server), so a machine without outside access is never sent
// elsewhere.
struct ConnectivitySettings {
    std::string host;
    std::uint16_t port = 443;
    // Seconds of real time from the end of one probe to the start of the next.
    double interval = 5.0;
    // Seconds of real time after which an unanswered probe counts as "unreachable".
    double timeout = 3.0;
};

enum class Connectivity { Unknown, Reachable, Unreachable };

// The device's connectivity check: one shared service that probes internet availability by
// itself and exposes the last answer. It probes from the frame loop (the PreUpdate phase) and
// never blocks the main thread; until the first probe has answered the state is Unknown, which
// does not count as available.
class ConnectivityMonitor {
public:
    explicit ConnectivityMonitor(ConnectivitySettings settings);
    ~ConnectivityMonitor();

    ConnectivityMonitor(const ConnectivityMonitor&) = delete;
    ConnectivityMonitor& operator=(const ConnectivityMonitor&) = delete;

    // The shared monitor: Start creates it (replacing a running one) and hooks it into the frame
    // loop; a settings record without a host is refused (std::invalid_argument). Stop removes it.
    // Instance is null while none runs.
    static ConnectivityMonitor& Start(ConnectivitySettings settings = {});
    static void Stop();
    static ConnectivityMonitor* Instance();

    bool IsInternetAvailable() const { return State() == Connectivity::Reachable; }
    // The forced state when one is set, else the last probe's answer.
    Connectivity State() const;
    const ConnectivitySettings& Settings() const { return settings_; }
    // Whether a probe is on its way (started and not answered yet).
    bool IsProbing() const { return probe_ != nullptr; }

    // Scripting for tests and the debug overlay: a forced state wins over every probe until it
    // is cleared with an empty value. Probing goes on underneath.
    void ForceState(std::optional<bool> available);

    // One step: starts a probe when one is due, collects its answer when there is one. The
    // shared monitor is polled by the frame loop; a monitor of one's own is polled by its owner.
    void Poll();

    // Called with the new answer of IsInternetAvailable each time it changes (a probe's answer
    // or a forced state); the handle removes the listener. Listeners may remove themselves.
    using ChangeListener = std::function<void(bool available)>;
    int AddChangeListener(ChangeListener listener);
    void RemoveChangeListener(int handle);

private:
    void BeginProbe(double now);
    void EndProbe(bool reachable, double now);
    // Tells the listeners when the availability differs from `before`.
    void NotifyIfChanged(bool before);

    ConnectivitySettings settings_;
    Connectivity probed_ = Connectivity::Unknown;
    std::optional<bool> forced_;
    std::unique_ptr<TcpProbe> probe_;
    double probeStartedAt_ = 0.0;
    std::optional<double> nextProbeAt_;
    std::map<int, ChangeListener> listeners_;
    int nextListener_ = 1;
};

}  // namespace net
