/*
 * Listens to the engine log and sends each line as coloured text over UDP once a connection is
 * made. Initialize restores the saved settings, counts the session and hooks up the log and the
 * form; Start then uses the session count and the autostart flag to decide whether the form stays
 * open. Connecting stores the target and sets the client, whose presence is the one sign that
 * lines go out. OnDismiss undoes the hooks and closes the client.
 */
#include "debug/hud/RemoteDebugWidget.h"

#include "core/logging/Debug.h"
#include "debug/hud/HUDNode.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/net/UdpClient.h"

#include <charconv>
#include <stdexcept>

namespace kestrune::debugging {
namespace {

constexpr const char* kSessionKey = "RemoteDebugSession";
constexpr const char* kAutostartKey = "RemoteDebugAutostart";
constexpr const char* kHostKey = "RemoteDebugHost";
constexpr const char* kPortKey = "RemoteDebugPort";

// A reference the template left unset is skipped, so a form without one of the buttons still
// works.
void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action));
}

void ClearClicks(const engine::Ref<engine::Button>& button) {
    if (button) button->onClick().RemoveAllListeners();
}

// Takes the whole text or throws: "889" gives 889, while an empty text, "889x" and " 889" fail,
// since from_chars skips no blanks and must end at the last character. ConnectToServer catches the
// exception.
int ParsePort(const std::string& text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("'" + text + "' is no port number");
    return port;
}

}  // namespace

// Constructor and destructor are defaulted here, not in the header, because the header only
// declares UdpClient and the unique_ptr needs the complete type to delete it.
RemoteDebugWidget::RemoteDebugWidget() = default;

RemoteDebugWidget::~RemoteDebugWidget() = default;

void RemoteDebugWidget::Initialize() {
    // The count goes up by one each time the widget is initialized: with nothing stored it becomes
    // 0 + 1 = 1, and the next opening reads 1 and stores 2. Start depends on the value 1 meaning
    // the first opening.
    _session = (engine::PlayerPrefs::HasKey(kSessionKey) ? engine::PlayerPrefs::GetInt(kSessionKey)
                                                         : _session) +
               1;
    engine::PlayerPrefs::SetInt(kSessionKey, _session);
    if (engine::PlayerPrefs::HasKey(kAutostartKey)) {
        const int option = engine::PlayerPrefs::GetInt(kAutostartKey);
        // Only option 1 of the dropdown turns autostart on; the dropdown still shows whatever
        // option was stored.
        _autoStart = option == 1;
        if (_dropdownAutostart) _dropdownAutostart->SetValueWithoutNotify(option);
    }
    if (engine::PlayerPrefs::HasKey(kHostKey) && _serverIpField)
        _serverIpField->SetTextWithoutNotify(engine::PlayerPrefs::GetString(kHostKey));
    // The handle is kept because OnDismiss needs it to take this listener off the log again; the
    // lambda holds a plain pointer to the widget.
    _logListener = engine::Log::AddListener(
        [this](const std::string& text, const std::string& stack, engine::LogType type) {
            HandleConsoleLog(text, stack, type);
        });
    OnClick(_cancelBtn, [this] { OnCancelClickBtn(); });
    OnClick(_hideBtn, [this] { OnHideClickBtn(); });
    OnClick(_maximizeBtn, [this] { OnMaximizeClickBtn(); });
    OnClick(_connectBtn, [this] { OnConnectClickBtn(); });
    // Added after the stored option was put into the dropdown, so restoring it does not write it
    // back to the preferences.
    if (_dropdownAutostart)
        _dropdownAutostart->onValueChanged().AddListener(
            [this](int value) { OnAutostartValueChanged(value); });
    if (_clientIpLabel) _clientIpLabel->SetText("Client ip : " + GetLocalIPAddress());
    if (_serverPortField) _serverPortField->SetTextWithoutNotify(std::to_string(udpServerPort));
}

// Needs the flag and the count that Initialize set. The form closes itself only on the first
// counted session with autostart off; with a count of 2 or more, or with autostart on, it stays
// open.
void RemoteDebugWidget::Start() {
    VH_LOG(std::string("RemoteDebug Autostart : ") + (_autoStart ? "True" : "False"));
    VH_LOG("RemoteDebug Session : " + std::to_string(_session));
    if (!_autoStart && _session == 1 && ParentNode) ParentNode->DismissWidget();
}

// The log listener goes first, so no further log line reaches the widget while the rest is taken
// down.
void RemoteDebugWidget::OnDismiss() {
    if (_logListener) engine::Log::RemoveListener(*_logListener);
    _logListener.reset();
    ClearClicks(_cancelBtn);
    ClearClicks(_hideBtn);
    ClearClicks(_maximizeBtn);
    ClearClicks(_connectBtn);
    if (_dropdownAutostart) _dropdownAutostart->onValueChanged().RemoveAllListeners();
    CloseConnection();
}

// Only the stored option changes; the running widget keeps the flag it read in Initialize, and the
// new choice counts from the next opening.
void RemoteDebugWidget::OnAutostartValueChanged(int val) {
    engine::PlayerPrefs::SetInt(kAutostartKey, val);
}

void RemoteDebugWidget::OnConnectClickBtn() { ConnectToServer(); }

void RemoteDebugWidget::OnCancelClickBtn() {
    if (ParentNode) ParentNode->DismissWidget();
}

// Hiding swaps the two views and nothing more: the client and the log listener stay, so lines keep
// going out while the small view shows.
void RemoteDebugWidget::OnHideClickBtn() {
    if (_fullView) _fullView->SetActive(false);
    if (_smallView) _smallView->SetActive(true);
}

void RemoteDebugWidget::OnMaximizeClickBtn() {
    if (_smallView) _smallView->SetActive(false);
    if (_fullView) _fullView->SetActive(true);
}

// The old connection is closed before anything is read, so a failed attempt leaves the widget
// disconnected instead of on the former target.
void RemoteDebugWidget::ConnectToServer() {
    CloseConnection();
    try {
        _host = _serverIpField ? _serverIpField->text() : std::string();
        // Parsed before the preferences are written, so a bad port leaves the stored target as it
        // was. A target that parses but fails to connect is stored all the same.
        udpServerPort = ParsePort(_serverPortField ? _serverPortField->text() : std::string());
        engine::PlayerPrefs::SetString(kHostKey, _host);
        engine::PlayerPrefs::SetInt(kPortKey, udpServerPort);
        auto client = std::make_unique<net::UdpClient>();
        client->Connect(_host, udpServerPort);
        // The member is set only after Connect has returned, so a client that threw is never used
        // for sending.
        _udpClient = std::move(client);
    } catch (const std::exception& error) {
        _udpClient.reset();
        vornhald::debugging::Debug::LogError("Remote debug connect exception : " +
                                             std::string(error.what()));
    }
}

// The stack trace is left out; only the message text and its type go to the viewer.
void RemoteDebugWidget::HandleConsoleLog(const std::string& logString, const std::string&,
                                         engine::LogType type) {
    SendMessageToApp(DetectLogColor(logString, type));
}

// Wraps the text in a font tag and ends it with a line break. Plain log lines keep the green set
// at the start, as would a type the switch does not list; errors and exceptions share red, and a
// warning gets #FFA500.
std::string RemoteDebugWidget::DetectLogColor(const std::string& input, engine::LogType type) {
    const char* prefix = "<font color=\"green\">";
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception: prefix = "<font color=\"red\">"; break;
        case engine::LogType::Assert: prefix = "<font color=\"magenta\">"; break;
        case engine::LogType::Warning: prefix = "<font color=\"#FFA500\">"; break;
        case engine::LogType::Log: break;
    }
    return prefix + input + "</font>" + "<br>";
}

void RemoteDebugWidget::SendMessageToApp(const std::string& msg) {
    // A datagram that does not leave is dropped: the relay never disturbs logging.
    if (_udpClient) _udpClient->Send(msg);
}

std::string RemoteDebugWidget::GetLocalIPAddress() { return net::UdpClient::GetLocalIPv4Address(); }

// Does nothing without a client, so ConnectToServer and OnDismiss may both call it at any time.
void RemoteDebugWidget::CloseConnection() {
    if (_udpClient) _udpClient->Close();
    _udpClient.reset();
}

// True after a Connect that did not throw. UDP has no handshake, so this does not show that a
// viewer is listening.
bool RemoteDebugWidget::IsConnected() const { return _udpClient != nullptr; }

void RemoteDebugWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_clientIpLabel", _clientIpLabel);
    binder.Reference("_serverIpField", _serverIpField);
    binder.Reference("_serverPortField", _serverPortField);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_hideBtn", _hideBtn);
    binder.Reference("_maximizeBtn", _maximizeBtn);
    binder.Reference("_connectBtn", _connectBtn);
    binder.Reference("_dropdownAutostart", _dropdownAutostart);
    binder.Reference("_fullView", _fullView);
    binder.Reference("_smallView", _smallView);
    binder.Field("udpServerPort", udpServerPort);
}

}  // namespace kestrune::debugging
