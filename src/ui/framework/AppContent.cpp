/*
 * Holds the references to the scene's prepared objects and fills some of the gaps from built-in
 * prefabs. Bind must run before LoadBuiltIns, which takes an empty reference as the sign that the
 * scene has no such object. The getters return whatever is held at that moment, so they can give
 * null both before and after loading.
 */
#include "ui/framework/AppContent.h"

#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "ui/windows/DisconnectionWindow.h"
#include "ui/windows/ServerDeathWindow.h"

#include <string>

namespace kestrune {
namespace {

// The built-in template at `path` under `parent`, named after its template; null without one.
engine::GameObject* InstantiateResource(const std::string& path, const std::string& name,
                                        engine::Transform* parent) {
    // The local shared pointer ends with this function, so the returned raw pointer stays valid
    // only while the object lives in the tree under its parent.
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return nullptr;
    auto object = engine::Instantiate(*prefab, parent);
    object->SetName(name);
    return object.get();
}

}  // namespace

void AppContent::RegisterComponent() {
    engine::ComponentRegistry::Register<AppContent>("AppContent");
}

// Looks the window class up on the held object at each call; null when there is no object or it
// lacks that component.
ui::DisconnectionWindow* AppContent::DisconnectionWindowTemplate() const {
    return _disconnectionWindow ? _disconnectionWindow->GetComponent<ui::DisconnectionWindow>()
                                : nullptr;
}

ui::ServerDeathWindow* AppContent::ServerDeathWindowTemplate() const {
    return _serverDeathWindow ? _serverDeathWindow->GetComponent<ui::ServerDeathWindow>() : nullptr;
}

// Each reference is tested before it is filled, so a scene's own object wins and a repeated call
// does not replace what is already there. The loading view and the dim layer also need their
// parent reference, and are skipped without it.
void AppContent::LoadBuiltIns() {
    if (!_loadingScreen && _mainCanvas) {
        _loadingScreen =
            InstantiateResource("LoadingScreen", "LoadingScreen", _mainCanvas->transform());
    }
    if (!_windowsHider && _windowsParent) {
        if (engine::GameObject* hider = InstantiateResource("Hider", "Hider", _windowsParent.get()))
            _windowsHider = hider->GetComponent<ui::Hider>();
    }
    if (_disconnectionWindow && _serverDeathWindow) return;
    // An earlier call may have made the holder while a window's prefab was missing, so it is
    // looked up before a new one is created.
    engine::Transform* kept = transform()->Find("BuiltInTemplates");
    if (kept == nullptr) {
        auto holder = engine::GameObject::Create("BuiltInTemplates");
        // The holder is switched off before any window is put under it, so the templates do not
        // become active in the scene.
        holder->SetActive(false);
        holder->transform()->SetParent(transform());
        kept = holder->transform();
    }
    if (!_disconnectionWindow)
        _disconnectionWindow = InstantiateResource("Windows/Disconnection", "Disconnection", kept);
    if (!_serverDeathWindow)
        _serverDeathWindow = InstantiateResource("Windows/ServerDeath", "ServerDeath", kept);
}

engine::Transform* AppContent::ShareParent() const {
    return _shareParent ? _shareParent->transform() : nullptr;
}

void AppContent::Bind(engine::Binder& binder) {
    // Every reference is given by the scene, null where a scene has no such object.
    binder.Reference("_mainCanvas", _mainCanvas);
    binder.Reference("_mainCamera", _mainCamera);
    binder.Reference("_loadingScreen", _loadingScreen);
    binder.Reference("_windowsHider", _windowsHider);
    binder.Reference("_disconnectionWindow", _disconnectionWindow);
    binder.Reference("_serverDeathWindow", _serverDeathWindow);
    binder.Reference("_windowsParent", _windowsParent);
    binder.Reference("_gameParent", _gameParent);
    binder.Reference("_audio", _audio);
    binder.Reference("_hudDropLayer", _hudDropLayer);
    binder.Reference("_nonGuiInteractionLocker", _nonGuiInteractionLocker);
    binder.Reference("_hider", _hider);
    binder.Reference("_layer", _layer);
    binder.Reference("_contentLayer", _contentLayer);
    binder.Reference("_maskCamera", _maskCamera);
    binder.Reference("_maskCanvas", _maskCanvas);
    binder.Reference("_maskImageTemplate", _maskImageTemplate);
    binder.Reference("_juggler", _juggler);
    binder.Reference("_shareContent", _shareContent);
    binder.Reference("_shareParent", _shareParent);
    binder.Reference("_shareCamera", _shareCamera);
}

}  // namespace kestrune
