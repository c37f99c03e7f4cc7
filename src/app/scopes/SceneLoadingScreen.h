#pragma once

#include "app/states/ILoadingScreen.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace kestrune {

// The loading view as a plain scene object under the main canvas, until the loading screen is
// built: "Canvas/LoadingScreen" with the texts "Progress" ("{0}%"), "PlayerId" ("ID: {0}") and
// "Hint"; Hide deactivates it. Every change of the progress goes to the log as well.
class SceneLoadingScreen final : public ILoadingScreen {
public:
    explicit SceneLoadingScreen(engine::Transform* parent);
    ~SceneLoadingScreen() override;

    void Load() override;
    void Show() override;
    void ShowPlayerId(std::uint32_t id) override;
    void ShowHints(const std::string& hints, float timeoutSeconds) override;
    void SetProgress(float progress) override;
    float Progress() const override { return _progress; }
    void Hide() override;

    engine::GameObject* Object() const { return _object.get(); }

private:
    void Ensure();
    void SetText(const char* child, const std::string& text);

    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::GameObject> _object;
    float _progress = 0.0f;
};

}  // namespace kestrune
