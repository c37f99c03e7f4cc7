#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Binder;
class Button;
class Dropdown;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace net {
class UdpClient;
}

namespace kestrune::debugging {

// Relays every engine log line as one UDP datagram, an HTML colour fragment, to a viewer on a
// developer's machine at the host and port entered in the form. Remembers the last target and
// may stay open from the application's start (autostart).
class RemoteDebugWidget : public HUDWidget {
public:
    // The target port shown in the port field and used when connecting.
    int udpServerPort = 889;

    RemoteDebugWidget();
    ~RemoteDebugWidget() override;

    void Initialize() override;
    void Draw() override {}
    void OnDismiss() override;

    void OnAutostartValueChanged(int val);
    void OnConnectClickBtn();
    void OnCancelClickBtn();
    void OnHideClickBtn();
    void OnMaximizeClickBtn();
    void HandleConsoleLog(const std::string& logString, const std::string& stackTrace,
                          engine::LogType type);
    static std::string DetectLogColor(const std::string& input, engine::LogType type);
    void SendMessageToApp(const std::string& msg);
    static std::string GetLocalIPAddress();
    void CloseConnection();
    bool IsConnected() const;

    void Bind(engine::Binder& binder);

protected:
    // The first-run check, before the widget's first frame.
    void Start() override;

private:
    void ConnectToServer();

    engine::Ref<engine::Text> _clientIpLabel;
    engine::Ref<engine::InputField> _serverIpField;
    engine::Ref<engine::InputField> _serverPortField;
    engine::Ref<engine::Button> _cancelBtn;
    engine::Ref<engine::Button> _hideBtn;
    engine::Ref<engine::Button> _maximizeBtn;
    engine::Ref<engine::Button> _connectBtn;
    engine::Ref<engine::Dropdown> _dropdownAutostart;
    engine::Ref<engine::GameObject> _fullView;
    engine::Ref<engine::GameObject> _smallView;
    std::unique_ptr<net::UdpClient> _udpClient;
    std::string _host;
    bool _autoStart = false;
    int _session = 0;
    std::optional<engine::Log::Handle> _logListener;
};

}  // namespace kestrune::debugging
