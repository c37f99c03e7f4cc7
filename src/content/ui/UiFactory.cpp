/*
 * Hands out UI objects and sprites from the asset controller's bundles by two routes. Game UI
 * templates and sprites come from the factory the controller holds at that moment, and a missing
 * one is an error. Dungeon, boss and modifier art goes through WithPreloadedBundle, which takes a
 * success step and a failure handler; the methods returning tasks turn that pair into one result
 * with Reported and FailWith. Load has to come first, because both routes use the controller
 * pointer it stores.
 */
#include "content/ui/UiFactory.h"

#include "content/library/BossLibItem.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/ModifierLibItem.h"
#include "content/ui/GameAssetsController.h"
#include "content/ui/IAppContent.h"
#include "core/library/BundleLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/tasks/CompletionSource.h"

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

namespace kestrune::ui {
namespace {

// Both pointers refer to string literals, so copies of this struct stay valid for the whole run.
struct ArenaIcons {
    const char* sprite;
    const char* stroke;
};

ArenaIcons IconsOf(EArenaType arenaType) {
    switch (arenaType) {
        case EArenaType::Power: return {"icon_swords_256x256", "icon_swords_128x128_stroke"};
        case EArenaType::Beauty: return {"icon_bow_256x256", "icon_bow_128x128_stroke"};
        case EArenaType::Laughs: return {"icon_fun_256x256", "icon_fun_128x128_stroke"};
        case EArenaType::Fear: return {"icon_ghost_256x256", "icon_ghost_128x128_stroke"};
    }
    // Reached by a value without a case above. The switch has no default label, so a compiler can
    // warn about an enumerator that lacks icons.
    throw std::out_of_range(
        fmt::format("arenaType: {0} is not an arena type", static_cast<std::int32_t>(arenaType)));
}

// The task of a completion source that `start` hands to the callbacks that settle it: the
// awaiting frame keeps no copy, so a callback dropped unanswered (a bundle that never comes)
// abandons the task and frees the frames waiting on it instead of leaking them.
template <class T, class Start>
tasks::Task<T> Reported(Start&& start) {
    tasks::CompletionSource<T> done;
    tasks::Task<T> task = done.Task();
    // `start` may settle `done` before it returns, when the bundle is already there; the task then
    // comes back finished.
    start(done);
    return task;
}

// The failure of a bundle that did not load, for the task of `done`.
template <class T>
std::function<void()> FailWith(const tasks::CompletionSource<T>& done,
                               const vornhald::library::BundleLibItem* bundle) {
    // The id becomes text now, so the handler keeps no pointer to the record. Bundle 12 gives "the
    // art bundle 12 did not load", a null record "the art bundle none did not load".
    const std::string name = bundle != nullptr ? std::to_string(bundle->id) : "none";
    return [done, name] {
        done.TrySetException(std::make_exception_ptr(
            std::runtime_error("UiFactory: the art bundle " + name + " did not load")));
    };
}

}  // namespace

void UiFactory::Load(IAppContent* appContent, GameAssetsController* assetsController) {
    _appContent = appContent;
    _assetsController = assetsController;
}

// The factory is looked up at each call because a new start-up may replace it. The reference is
// borrowed from the controller's shared pointer, so use it at once rather than storing it.
vornhald::assets::IAssetFactory& UiFactory::GameUi() const {
    if (_assetsController == nullptr || !_assetsController->GameUi())
        throw std::runtime_error("UiFactory: the game UI bundle is not loaded");
    return *_assetsController->GameUi();
}

void UiFactory::LogLoadFromGameUi(const std::string& objectName) {
    engine::Log::Info("UiFactory.LoadAssetFromGameUi " + objectName);
}

// --- Game UI ------------------------------------------------------------------------------

tasks::Task<void> UiFactory::LoadGameAssetAsync() {
    engine::Log::Info("UiFactory.LoadGameAsset");
    if (_appContent == nullptr) throw std::runtime_error("UiFactory: Load was not called");
    // GameUi() may still be null here; LoadAssetAsync turns that into an error before anything is
    // created.
    co_await LoadAssetAsync(GameTemplate, _assetsController->GameUi(), _appContent->GameParent());
}

// Name and factory come by value so that the coroutine's frame owns them across the await, even if
// the caller's copies are gone.
tasks::Task<std::shared_ptr<engine::GameObject>> UiFactory::LoadAssetAsync(
    std::string objectName, Factory assetFactory, engine::Transform* parent) {
    engine::Log::Info("UiFactory.LoadAssetAsync " + objectName);
    if (!assetFactory) throw std::runtime_error("UiFactory: the game UI bundle is not loaded");
    co_return co_await assetFactory->InstantiateObjectAsync(objectName, parent, false);
}

std::shared_ptr<engine::GameObject> UiFactory::CreateComponent(const std::string& assetName,
                                                               engine::Transform* parent) {
    return GameUi().InstantiateObject(assetName, parent, false);
}

std::shared_ptr<engine::Sprite> UiFactory::GetSprite(const std::string& name) {
    return GameUi().GetSprite(name, true);
}

std::shared_ptr<engine::Sprite> UiFactory::GetSpriteArenaByType(EArenaType arenaType,
                                                                bool isStroke) {
    // An unknown type throws here, before the bundle is asked. Beauty with `isStroke` set gives
    // "icon_bow_128x128_stroke".
    const ArenaIcons icons = IconsOf(arenaType);
    return GetSprite(isStroke ? icons.stroke : icons.sprite);
}

// --- Art bundles --------------------------------------------------------------------------

void UiFactory::WithPreloadedBundle(vornhald::library::BundleLibItem* bundle, FactoryDone step,
                                    std::function<void()> onFailed) {
    Factory factory = _assetsController->GetAssetFactory(bundle, false);
    // The factory keeps its waiters: a weak hold avoids a cycle while the bundle loads. Either
    // the step or the failure runs, once.
    std::weak_ptr<vornhald::assets::IAssetFactory> weak = factory;
    // Shared by both callbacks, which may run long after this method has returned.
    const auto settled = std::make_shared<bool>(false);
    factory->HandleOnBundleError([settled, onFailed = std::move(onFailed)] {
        // exchange sets the flag and returns its old value: the first callback to arrive reads
        // false and goes on, a later one reads true and stops.
        if (std::exchange(*settled, true)) return;
        if (onFailed) onFailed();
    });
    // Already true when the error handler ran during its registration; a preload would then only
    // add a waiter whose step can't run.
    if (*settled) return;
    factory->PreloadAllAssets([weak, settled, step = std::move(step)] {
        if (std::exchange(*settled, true)) return;
        // lock() gives an owning pointer, so the factory can't be freed while the step works on
        // it.
        if (Factory preloaded = weak.lock()) step(preloaded);
    });
}

void UiFactory::GetModifierIcon(ModifierLibItem& libItem, SpriteDone onDone) {
    if (!onDone) throw std::invalid_argument("onDone");
    const std::string name = "modifier_" + std::to_string(libItem.id);
    // A bundle that fails to load answers as one without the icon.
    const auto done = std::make_shared<SpriteDone>(std::move(onDone));
    // Both callbacks share one handler through `done`, and only one of them gets to run. They
    // carry the name rather than `libItem`, which may be gone by then.
    WithPreloadedBundle(
        libItem.Bundle(), [name, done](const Factory& f) { (*done)(f->GetSprite(name, true)); },
        [done] { (*done)(nullptr); });
}

tasks::Task<void> UiFactory::LoadBundleOf(vornhald::library::BundleLibItem* bundle,
                                          FactoryDone onDone) {
    // The outer lambda may capture by reference, since Reported runs it before returning. The
    // inner ones can run later, so they own what they use.
    return Reported<void>([&](const auto& done) {
        WithPreloadedBundle(
            bundle,
            [done, onDone = std::move(onDone)](const Factory& f) {
                // The caller's handler runs before the task completes, so whoever awaits the task
                // finds its work done. It may be empty.
                if (onDone) onDone(f);
                done.TrySetResult();
            },
            FailWith(done, bundle));
    });
}

tasks::Task<void> UiFactory::LoadDungeonBundle(DungeonLibItem& libItem, FactoryDone onDone) {
    // No coroutine here: the record is read during the call, so `libItem` need not live until the
    // task ends.
    return LoadBundleOf(libItem.Bundle.Value(), std::move(onDone));
}

tasks::Task<void> UiFactory::LoadDungeonBossBundle(BossLibItem& libItem, FactoryDone onDone) {
    return LoadBundleOf(libItem.Bundle.Value(), std::move(onDone));
}

// Each getter settles its own task from the bundle's step (which holds no reference into the
// getter's frame, so that a getter abandoned meanwhile is never written to).
tasks::Task<std::shared_ptr<engine::GameObject>> UiFactory::GetDungeonMap(
    DungeonLibItem& libItem, engine::Transform* parent) {
    // The callback carries this Ref instead of the raw pointer and calls get() only when it
    // creates the map, possibly much later.
    engine::Ref<engine::Transform> parentRef = parent;
    vornhald::library::BundleLibItem* bundle = libItem.Bundle.Value();
    co_return co_await Reported<std::shared_ptr<engine::GameObject>>([&](const auto& done) {
        WithPreloadedBundle(
            bundle,
            [done, parentRef](const Factory& f) {
                done.TrySetResult(f->InstantiateObject("Map", parentRef.get(), false));
            },
            FailWith(done, bundle));
    });
}

tasks::Task<std::shared_ptr<engine::Sprite>> UiFactory::GetDungeonBossIcon(DungeonLibItem& libItem,
                                                                           BossLibItem& bossLib) {
    vornhald::library::BundleLibItem* bossBundle = bossLib.Bundle.Value();
    // The boss's bundle serves only for its id, which names the sprite: id 14 gives
    // "boss_bundleId_14". The bundle that gets loaded is the dungeon's.
    if (bossBundle == nullptr) throw std::runtime_error("bundleLibItem is null");
    const std::string name = fmt::format("boss_bundleId_{0}", bossBundle->id);
    vornhald::library::BundleLibItem* bundle = libItem.Bundle.Value();
    co_return co_await Reported<std::shared_ptr<engine::Sprite>>([&](const auto& done) {
        WithPreloadedBundle(
            bundle,
            [done, name](const Factory& f) { done.TrySetResult(f->GetSprite(name, false)); },
            FailWith(done, bundle));
    });
}

tasks::Task<std::shared_ptr<engine::GameObject>> UiFactory::GetDungeonBoss(
    BossLibItem& libItem, engine::Transform* parent) {
    engine::Ref<engine::Transform> parentRef = parent;
    // Unlike the icon, the object comes from the boss's own bundle. The record is read before the
    // await, so `libItem` isn't touched after it.
    vornhald::library::BundleLibItem* bundle = libItem.Bundle.Value();
    co_return co_await Reported<std::shared_ptr<engine::GameObject>>([&](const auto& done) {
        WithPreloadedBundle(
            bundle,
            [done, parentRef](const Factory& f) {
                done.TrySetResult(f->InstantiateObject("Boss", parentRef.get(), false));
            },
            FailWith(done, bundle));
    });
}

tasks::Task<std::shared_ptr<engine::Sprite>> UiFactory::GetDungeonBossBackground(
    BossLibItem& libItem) {
    vornhald::library::BundleLibItem* bundle = libItem.Bundle.Value();
    // The sprite name is fixed, so the step needs nothing but the completion source.
    co_return co_await Reported<std::shared_ptr<engine::Sprite>>([&](const auto& done) {
        WithPreloadedBundle(
            bundle,
            [done](const Factory& f) { done.TrySetResult(f->GetSprite("Background", false)); },
            FailWith(done, bundle));
    });
}

}  // namespace kestrune::ui
