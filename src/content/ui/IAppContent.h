#pragma once

namespace engine {
class Canvas;
class Transform;
}  // namespace engine
namespace kestrune::audio {
class AppAudio;
}
namespace kestrune::ui {
class DisconnectionWindow;
class Hider;
class ServerDeathWindow;
}  // namespace kestrune::ui

namespace kestrune {

// The scene references of the application's scene content, as far as the services built so far
// read them; the application shell's scene object answers it, tests fix it.
class IAppContent {
public:
    virtual ~IAppContent() = default;

    // The canvas the game's UI is scaled on; null where the scene has none.
    virtual engine::Canvas* MainCanvas() const { return nullptr; }
    // The application's music and sound source; null where the scene has none.
    virtual audio::AppAudio* Audio() const { return nullptr; }
    // Where the "Game" object is created.
    virtual engine::Transform* GameParent() const = 0;
    // Parent of every window the windows manager creates.
    virtual engine::Transform* WindowsParent() const = 0;
    // The dim layer: a child of WindowsParent, beside the windows.
    virtual ui::Hider* WindowsHider() const = 0;
    // The disconnection and server-death windows' templates kept in the scene, usable before
    // any bundle is loaded; null where the scene has none.
    virtual ui::DisconnectionWindow* DisconnectionWindowTemplate() const { return nullptr; }
    virtual ui::ServerDeathWindow* ServerDeathWindowTemplate() const { return nullptr; }
};

}  // namespace kestrune
