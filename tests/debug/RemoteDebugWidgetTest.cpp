/*
 * Drives the remote debug widget through its own fields and buttons and listens on a real loopback
 * socket for the lines it relays. A test sets the stored preferences first, since the widget reads
 * them as it opens, then opens it, fills in host and port and presses connect. From then on each
 * line written to the engine log should arrive as one coloured HTML datagram. The last two tests
 * leave the widget out and check the line format and the UDP client on their own.
 */
#include "HudFixture.h"

#include "debug/hud/HUDNode.h"
#include "debug/hud/RemoteDebugWidget.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/net/UdpClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace debugtest {
namespace {

using engine::LogType;
using kestrune::debugging::RemoteDebugWidget;

// A UDP socket of the test on 127.0.0.1 that collects what arrives, without waiting.
class Receiver {
public:
    Receiver() {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port stays 0 from the zeroed address, so the system picks a free one at bind;
        // getsockname then reads back which, and test runs don't collide on a fixed port.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~Receiver() { ::close(socket_); }

    int port() const { return port_; }

    std::vector<std::string> Take() {
        std::vector<std::string> got;
        // Larger than the biggest UDP payload over IPv4 (65507 bytes), so no datagram is cut
        // short.
        char buffer[65536];
        for (;;) {
            // Each recv returns one whole datagram, which keeps the relayed lines apart. With
            // MSG_DONTWAIT an empty queue gives -1 and ends the loop, while an empty datagram
            // gives 0 and is still collected.
            const ssize_t size = ::recv(socket_, buffer, sizeof(buffer), MSG_DONTWAIT);
            if (size < 0) break;
            got.emplace_back(buffer, static_cast<std::size_t>(size));
        }
        return got;
    }

private:
    int socket_ = -1;
    int port_ = 0;
};

class RemoteDebugWidgetTest : public HudTest {
protected:
    RemoteDebugWidget* OpenRelay() {
        auto* relay = Open<RemoteDebugWidget>("RemoteDebugWidget");
        // An ASSERT can't be used in a function that returns a value, so a test that needs the
        // pointer has to check it again itself.
        EXPECT_NE(relay, nullptr);
        return relay;
    }

    // The path is relative to the opened widget and must name an existing object, because the
    // result of Part is used unchecked.
    engine::InputField* Field(const std::string& path) {
        return Part(path)->GetComponent<engine::InputField>();
    }

    // Counts lines of type Error alone; a line logged as Exception would not be found here.
    int ErrorsWith(const std::string& text) {
        int found = 0;
        for (const auto& line : logged())
            found += line.type == LogType::Error && line.text.find(text) != std::string::npos;
        return found;
    }
};

TEST_F(RemoteDebugWidgetTest, TheFirstCreationOfARunClosesItselfUnlessAutostartIsOn) {
    RemoteDebugWidget* relay = OpenRelay();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteDebugSession"), 1);
    // The widget is still there right after opening; its closing takes effect while frames run.
    RunFrames(2);
    EXPECT_EQ(WidgetCount(), 0) << "autostart off, session 1";
    EXPECT_FALSE(WidgetNode()->isActive) << "the toggle went off with the widget";
    // One tap is enough because the node went inactive with its widget. Had it stayed active, this
    // tap would merely have switched it off.
    TapNode(*WidgetNode());
    RunFrames(2);
    EXPECT_EQ(WidgetCount(), 1) << "opened again in the same run, by one tap";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteDebugSession"), 2);
}

TEST_F(RemoteDebugWidgetTest, WithAutostartTheWidgetStaysAndRelaysEveryLineOnceConnected) {
    // Has to be stored before the widget opens: this is session 1, and without autostart the
    // widget would close itself within the next frames.
    engine::PlayerPrefs::SetInt("RemoteDebugAutostart", 1);
    Receiver viewer;
    RemoteDebugWidget* relay = OpenRelay();
    RunFrames(2);
    ASSERT_EQ(WidgetCount(), 1);
    EXPECT_EQ(Part("Full/Autostart")->GetComponent<engine::Dropdown>()->value(), 1);
    // Logged before the connection exists, so it must be missing from the datagrams compared
    // below.
    engine::Log::Write(LogType::Warning, "before connecting");
    Field("Full/ServerIp")->SetText("127.0.0.1");
    Field("Full/ServerPort")->SetText(std::to_string(viewer.port()));
    Press("Full/ConnectBtn");
    ASSERT_TRUE(relay->IsConnected());
    engine::Log::Write(LogType::Warning, "x", "stack not sent");
    engine::Log::Write(LogType::Error, "y");
    // The exact list shows three things at once: the earlier line was not queued up, the stack
    // text was left out, and the order was kept.
    EXPECT_EQ(viewer.Take(), (std::vector<std::string>{"<font color=\"#FFA500\">x</font><br>",
                                                       "<font color=\"red\">y</font><br>"}));
    EXPECT_EQ(engine::PlayerPrefs::GetString("RemoteDebugHost"), "127.0.0.1");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteDebugPort"), viewer.port());

    Press("Full/HideBtn");
    EXPECT_FALSE(Part("Full")->activeSelf());
    EXPECT_TRUE(Part("Small")->activeSelf());
    Press("Small/MaximizeBtn");
    EXPECT_TRUE(Part("Full")->activeSelf());

    Press("Full/CancelBtn");
    RunFrames(1);
    EXPECT_EQ(WidgetCount(), 0);
    // The widget is gone by now, so a line arriving here would mean that its log subscription
    // outlived it.
    engine::Log::Write(LogType::Log, "after closing");
    EXPECT_TRUE(viewer.Take().empty());
}

TEST_F(RemoteDebugWidgetTest, AnUnreadablePortOrHostLogsTheErrorAndRelaysNothing) {
    engine::PlayerPrefs::SetInt("RemoteDebugAutostart", 1);
    Receiver viewer;
    RemoteDebugWidget* relay = OpenRelay();
    // A trailing letter, no digits at all, and a number above 65535, the highest port.
    for (const char* port : {"88a", "", "70000"}) {
        Field("Full/ServerIp")->SetText("127.0.0.1");
        Field("Full/ServerPort")->SetText(port);
        Press("Full/ConnectBtn");
        EXPECT_FALSE(relay->IsConnected()) << port;
    }
    // The .invalid top-level domain is reserved and never resolves, so this fails on the host
    // while the port is a good one.
    Field("Full/ServerIp")->SetText("no-such-host.invalid");
    Field("Full/ServerPort")->SetText(std::to_string(viewer.port()));
    Press("Full/ConnectBtn");
    EXPECT_FALSE(relay->IsConnected());
    // Three bad ports and one bad host make four errors, one for each press.
    EXPECT_EQ(ErrorsWith("Remote debug connect exception : "), 4);
    engine::Log::Write(LogType::Log, "nothing goes");
    EXPECT_TRUE(viewer.Take().empty());
}

TEST_F(RemoteDebugWidgetTest, TheFormShowsTheStoredHostAndAlwaysTheDefaultPort) {
    engine::PlayerPrefs::SetInt("RemoteDebugAutostart", 1);
    engine::PlayerPrefs::SetString("RemoteDebugHost", "192.168.1.20");
    // Stored to differ from the 889 expected below, which shows that the form ignores the saved
    // port although it does use the saved host.
    engine::PlayerPrefs::SetInt("RemoteDebugPort", 5000);
    OpenRelay();
    EXPECT_EQ(Field("Full/ServerIp")->text(), "192.168.1.20");
    EXPECT_EQ(Field("Full/ServerPort")->text(), "889");
    EXPECT_EQ(WidgetText("Full/ClientIp"),
              "Client ip : " + kestrune::debugging::RemoteDebugWidget::GetLocalIPAddress());
    // The preference follows the dropdown at once, without connecting or closing the widget.
    Part("Full/Autostart")->GetComponent<engine::Dropdown>()->SetValue(0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("RemoteDebugAutostart"), 0);
}

TEST(RemoteDebugFormatTest, EachSeverityHasItsColour) {
    struct Case {
        LogType type;
        const char* datagram;
    };
    const Case cases[] = {
        {LogType::Error, "<font color=\"red\">m</font><br>"},
        {LogType::Assert, "<font color=\"magenta\">m</font><br>"},
        {LogType::Warning, "<font color=\"#FFA500\">m</font><br>"},
        {LogType::Log, "<font color=\"green\">m</font><br>"},
        {LogType::Exception, "<font color=\"red\">m</font><br>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemoteDebugWidget::DetectLogColor("m", c.type), c.datagram);
}

TEST(UdpClientTest, SendsNothingUnconnectedAndBroadcastIsAllowed) {
    net::UdpClient client;
    // Sending before Connect reports false instead of throwing.
    EXPECT_FALSE(client.Send(std::string("x")));
    Receiver viewer;
    client.Connect("127.0.0.1", viewer.port());
    EXPECT_TRUE(client.Send(std::string("hello")));
    EXPECT_EQ(viewer.Take(), std::vector<std::string>{"hello"});
    // Connecting a UDP socket to the broadcast address is refused by the system unless
    // SO_BROADCAST is set, so not throwing shows that the client sets it. It also reconnects a
    // client that is already connected.
    EXPECT_NO_THROW(client.Connect("255.255.255.255", viewer.port()));
    client.Close();
    EXPECT_FALSE(client.IsConnected());
}

}  // namespace
}  // namespace debugtest
