#pragma once

#include "platform/engine/core/GameObject.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AnimationClip;
class AnimatorController;
class DataAsset;
class Font;
class Material;
class Prefab;
class RenderTexture;
class Shader;
class Sprite;
class SpriteAtlas;
class Texture2D;
class TimelineAsset;
class Transform;
}  // namespace engine

namespace vornhald::assets {

// One asset bundle behind its loading state. Assets are taken either synchronously, after a
// preload of all assets or of all sprite atlases, or one by one asynchronously; a factory
// allows only one of the two styles. Every getter takes the asset name and whether a missing
// asset is allowed (then the answer is null instead of an error). Factories belong to the
// AssetsController; callers never dispose them.
class IAssetFactory {
public:
    template <class T>
    using Done = std::function<void(std::shared_ptr<T>)>;

    virtual ~IAssetFactory() = default;

    // The bundle's name, used in error texts.
    virtual const std::string& Name() const = 0;
    virtual bool BundleIsLoading() const = 0;
    virtual bool BundleIsReady() const = 0;
    virtual bool BundleIsError() const = 0;

    // Each calls the handler once, at once when that state was reached already.
    virtual void HandleOnBundleReady(std::function<void()> handler) = 0;
    virtual void HandleOnBundleError(std::function<void()> handler) = 0;
    virtual void PreloadAllAssets(std::function<void()> onDone) = 0;
    virtual void PreloadAllAtlases(std::function<void()> onDone) = 0;
    virtual bool ReadyToDispose() const = 0;

    // After a preload.
    virtual std::shared_ptr<engine::Sprite> GetSprite(const std::string& name,
                                                      bool missingAllowed = false) = 0;
    // The sprites cut from one texture: the sub-assets of the named root sprite.
    virtual std::vector<std::shared_ptr<engine::Sprite>> GetMultiSprites(
        const std::string& name, bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::Texture2D> GetTexture2D(const std::string& name,
                                                            bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::TimelineAsset> GetTimeline(const std::string& name,
                                                               bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::Material> GetMaterial(const std::string& name,
                                                          bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::Font> GetFontAsset(const std::string& name,
                                                       bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::Prefab> GetTemplate(const std::string& name,
                                                        bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::RenderTexture> GetRenderTexture(
        const std::string& name, bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::AnimatorController> GetRuntimeAnimatorController(
        const std::string& name, bool missingAllowed = false) = 0;
    virtual std::shared_ptr<engine::AnimationClip> GetAnimationClip(
        const std::string& name, bool missingAllowed = false) = 0;

    // Without a preload of all assets; each waits for the bundle to become ready.
    virtual void GetAtlasAsync(const std::string& name, Done<engine::SpriteAtlas> onDone,
                               bool missingAllowed = false) = 0;
    virtual void GetSpriteAsync(const std::string& name, Done<engine::Sprite> onDone,
                                bool missingAllowed = false) = 0;
    virtual void GetTexture2DAsync(const std::string& name, Done<engine::Texture2D> onDone,
                                   bool missingAllowed = false) = 0;
    virtual void GetTimelineAsync(const std::string& name, Done<engine::TimelineAsset> onDone,
                                  bool missingAllowed = false) = 0;
    virtual void GetMaterialAsync(const std::string& name, Done<engine::Material> onDone,
                                  bool missingAllowed = false) = 0;
    virtual void GetDataAsset(const std::string& name, Done<engine::DataAsset> onDone,
                              bool missingAllowed = false) = 0;
    virtual void GetShaderAsync(const std::string& name, Done<engine::Shader> onDone,
                                bool missingAllowed = false) = 0;
    virtual void GetFontAssetAsync(const std::string& name, Done<engine::Font> onDone,
                                   bool missingAllowed = false) = 0;

    // A copy of the named template under `parent` (a scene root when null), named like the
    // asset; null when the template is missing and that is allowed.
    virtual std::shared_ptr<engine::GameObject> InstantiateObject(
        const std::string& name, engine::Transform* parent = nullptr,
        bool missingAllowed = false) = 0;
    // The component T of such a copy.
    template <class T>
    T* InstantiateObject(const std::string& name, engine::Transform* parent = nullptr,
                         bool missingAllowed = false) {
        std::shared_ptr<engine::GameObject> copy = InstantiateObject(name, parent, missingAllowed);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    virtual void InstantiateObjectAsync(const std::string& name, Done<engine::GameObject> onDone,
                                        engine::Transform* parent = nullptr,
                                        bool missingAllowed = false) = 0;
    // Needs a ready bundle.
    virtual tasks::Task<std::shared_ptr<engine::GameObject>> InstantiateObjectAsync(
        const std::string& name, engine::Transform* parent = nullptr,
        bool missingAllowed = false) = 0;
};

}  // namespace vornhald::assets
