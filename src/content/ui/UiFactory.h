#pragma once

#include "content/assets/IAssetFactory.h"
#include "content/library/EArenaType.h"
#include "platform/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {
class BossLibItem;
class DungeonLibItem;
class IAppContent;
class ModifierLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class GameAssetsController;

// Creates UI objects from named templates of the game UI bundle, takes its named sprites, and
// loads the art bundles that dungeon, boss and modifier records name. The game UI operations
// need a finished start-up of the asset controller; the bundle operations preload their whole
// bundle first, so a second get from the same bundle completes inside the call.
class UiFactory {
public:
    using Factory = std::shared_ptr<vornhald::assets::IAssetFactory>;
    using SpriteDone = std::function<void(std::shared_ptr<engine::Sprite>)>;
    using FactoryDone = std::function<void(const Factory&)>;

    static constexpr const char* GameTemplate = "Game";
    static constexpr const char* TextBubbleTemplate = "TextBubble";
    static constexpr const char* IconAndTextBubbleTemplate = "IconAndTextBubble";

    // Both must outlive the factory's use.
    void Load(IAppContent* appContent, GameAssetsController* assetsController);

    // Creates "Game" under the game parent; the object is not kept.
    tasks::Task<void> LoadGameAssetAsync();
    tasks::Task<std::shared_ptr<engine::GameObject>> LoadAssetAsync(std::string objectName,
                                                                    Factory assetFactory,
                                                                    engine::Transform* parent);

    template <class T>
    T* LoadAssetFromGameUi(const std::string& objectName, engine::Transform* parent) {
        LogLoadFromGameUi(objectName);
        return GameUi().InstantiateObject<T>(objectName, parent, false);
    }
    template <class T>
    T* CreateComponent(const std::string& assetName, engine::Transform* parent) {
        return GameUi().InstantiateObject<T>(assetName, parent, false);
    }
    std::shared_ptr<engine::GameObject> CreateComponent(const std::string& assetName,
                                                        engine::Transform* parent);
    // The bubble components belong to the screens that show them.
    template <class TBubble>
    TBubble* CreateTextBubble(engine::Transform* parent) {
        return CreateComponent<TBubble>(TextBubbleTemplate, parent);
    }
    template <class TBubble>
    TBubble* CreateIconAndTextBubble(engine::Transform* parent) {
        return CreateComponent<TBubble>(IconAndTextBubbleTemplate, parent);
    }

    // Null when the game UI has no such sprite.
    std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);
    // Throws std::out_of_range naming "arenaType" for a value outside the arena types.
    std::shared_ptr<engine::Sprite> GetSpriteArenaByType(EArenaType arenaType, bool isStroke);

    // The sprite "modifier_<id>" of the modifier's bundle, or null (also when the bundle fails
    // to load); `onDone` must be given and is called once.
    void GetModifierIcon(ModifierLibItem& libItem, SpriteDone onDone);
    // The bundle tasks below, and the getters built on them, fail with std::runtime_error when
    // the art bundle fails to load.
    tasks::Task<void> LoadDungeonBundle(DungeonLibItem& libItem, FactoryDone onDone);
    tasks::Task<std::shared_ptr<engine::GameObject>> GetDungeonMap(DungeonLibItem& libItem,
                                                                   engine::Transform* parent);
    // The sprite "boss_bundleId_<id of the boss's bundle record>" of the dungeon's bundle.
    tasks::Task<std::shared_ptr<engine::Sprite>> GetDungeonBossIcon(DungeonLibItem& libItem,
                                                                    BossLibItem& bossLib);
    tasks::Task<void> LoadDungeonBossBundle(BossLibItem& libItem, FactoryDone onDone);
    tasks::Task<std::shared_ptr<engine::GameObject>> GetDungeonBoss(BossLibItem& libItem,
                                                                    engine::Transform* parent);
    tasks::Task<std::shared_ptr<engine::Sprite>> GetDungeonBossBackground(BossLibItem& libItem);

private:
    // Throws while the asset controller holds no game UI factory.
    vornhald::assets::IAssetFactory& GameUi() const;
    static void LogLoadFromGameUi(const std::string& objectName);
    // The record's bundle, preloaded whole; `step` then runs on it, or `onFailed` when the
    // bundle fails to load.
    void WithPreloadedBundle(vornhald::library::BundleLibItem* bundle, FactoryDone step,
                             std::function<void()> onFailed);
    tasks::Task<void> LoadBundleOf(vornhald::library::BundleLibItem* bundle, FactoryDone onDone);

    IAppContent* _appContent = nullptr;
    GameAssetsController* _assetsController = nullptr;
};

}  // namespace kestrune::ui
