/*
 * Exposes the scene's shared objects to the program as one component. RegisterComponent makes the
 * type known under its name, and Bind then connects named scene references to the members.
 */
#include "app/content/AppContent.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"

namespace kestrune {

void AppContent::RegisterComponent() {
    engine::ComponentRegistry::Register<AppContent>("AppContent");
}

// Gives null when the scene has no share parent, so callers have to check the result.
engine::Transform* AppContent::ShareParent() const {
    return _shareParent ? _shareParent->transform() : nullptr;
}

void AppContent::Bind(engine::Binder& binder) {
    // Every reference is given by the scene, null where a scene has no such object.
    binder.Reference("_mainCanvas", _mainCanvas);
    // The text is the key of the reference and is independent of the member's C++ name: renaming
    // the member alone changes nothing for the scene, while changing the text asks for a different
    // reference. A new reference member needs its own line here.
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
