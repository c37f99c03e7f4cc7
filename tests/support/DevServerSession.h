#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class GameObject;
}

namespace testsupport {

class DevServerProcess;

// What a client needs around it to talk to the real development server in a test: the server's
// secrets and certificate installed in the client, the frame-loop hub, the device online (the
// connectivity probe aimed at the server and forced on), the server client's fatal-error flag and
// the server clock's difference reset, and the shipped game library copied where the client
// finds it at its first start. Undone in reverse order when it goes; the server stays.
class DevServerSession {
public:
    // `streamingPath`: the test's streaming-assets folder.
    DevServerSession(const DevServerProcess& server, const std::filesystem::path& streamingPath);
    ~DevServerSession();
    DevServerSession(const DevServerSession&) = delete;
    DevServerSession& operator=(const DevServerSession&) = delete;

    // The object of the frame-loop hub (its Juggler).
    engine::GameObject& Hub() const { return *_hub; }

private:
    std::shared_ptr<engine::GameObject> _hub;
};

}  // namespace testsupport
