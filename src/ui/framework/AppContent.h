#pragma once

#include "content/audio/AppAudio.h"
#include "content/ui/IAppContent.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/framework/Hider.h"

namespace engine {
class Binder;
}

namespace kestrune {

// The first scene's prepared objects, handed to the application's services: the main canvas
// and camera, the loading view, the windows' parent and dim layer, the two windows usable before
// any bundle is loaded, the game asset's parent, the music player, the reward-flight layer, the
// tutorial's layers and masks, the frame-loop hub and the share picture's camera and canvas.
// The scene data sets every reference; the services only read them.
//
// The loading view and the two early windows are kept as their scene objects: their classes
// look them up there.
class AppContent : public engine::Script, public IAppContent {
public:
    static void RegisterComponent();

    engine::Canvas* MainCanvas() const override { return _mainCanvas.get(); }
    engine::Camera* MainCamera() const { return _mainCamera.get(); }
    engine::GameObject* LoadingScreen() const { return _loadingScreen.get(); }
    ui::Hider* WindowsHider() const override { return _windowsHider.get(); }
    engine::GameObject* DisconnectionWindow() const { return _disconnectionWindow.get(); }
    engine::GameObject* ServerDeathWindow() const { return _serverDeathWindow.get(); }
    ui::DisconnectionWindow* DisconnectionWindowTemplate() const override;
    ui::ServerDeathWindow* ServerDeathWindowTemplate() const override;
    engine::Transform* WindowsParent() const override { return _windowsParent.get(); }
    engine::Transform* GameParent() const override { return _gameParent.get(); }
    audio::AppAudio* Audio() const override { return _audio.get(); }
    engine::Transform* HudDropLayer() const { return _hudDropLayer.get(); }
    engine::GameObject* NonGuiInteractionLocker() const { return _nonGuiInteractionLocker.get(); }
    engine::GameObject* Hider() const { return _hider.get(); }
    engine::Transform* Layer() const { return _layer.get(); }
    engine::Transform* ContentLayer() const { return _contentLayer.get(); }
    engine::Camera* MaskCamera() const { return _maskCamera.get(); }
    engine::Canvas* MaskCanvas() const { return _maskCanvas.get(); }
    engine::GameObject* MaskImageTemplate() const { return _maskImageTemplate.get(); }
    vornhald::Juggler* Juggler() const { return _juggler.get(); }
    engine::GameObject* ShareContent() const { return _shareContent.get(); }
    // The share canvas's transform; null without a share canvas.
    engine::Transform* ShareParent() const;
    engine::Camera* ShareCamera() const { return _shareCamera.get(); }

    void Bind(engine::Binder& binder);

    // Fills what the scene leaves empty from the built-in resources: the loading view
    // ("LoadingScreen") under the main canvas, the windows' dim layer ("Hider") under the
    // windows' parent, and the disconnection and server-death windows
    // ("Windows/Disconnection", "Windows/ServerDeath") kept as inactive templates under this
    // object. A resource that is missing leaves its reference empty.
    void LoadBuiltIns();

private:
    engine::Ref<engine::Canvas> _mainCanvas;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::GameObject> _loadingScreen;
    engine::Ref<ui::Hider> _windowsHider;
    engine::Ref<engine::GameObject> _disconnectionWindow;
    engine::Ref<engine::GameObject> _serverDeathWindow;
    engine::Ref<engine::Transform> _windowsParent;
    engine::Ref<engine::Transform> _gameParent;
    engine::Ref<audio::AppAudio> _audio;
    engine::Ref<engine::Transform> _hudDropLayer;
    engine::Ref<engine::GameObject> _nonGuiInteractionLocker;
    engine::Ref<engine::GameObject> _hider;
    engine::Ref<engine::Transform> _layer;
    engine::Ref<engine::Transform> _contentLayer;
    engine::Ref<engine::Camera> _maskCamera;
    engine::Ref<engine::Canvas> _maskCanvas;
    engine::Ref<engine::GameObject> _maskImageTemplate;
    engine::Ref<vornhald::Juggler> _juggler;
    engine::Ref<engine::GameObject> _shareContent;
    engine::Ref<engine::Canvas> _shareParent;
    engine::Ref<engine::Camera> _shareCamera;
};

}  // namespace kestrune
