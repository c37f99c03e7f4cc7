#pragma once

#include "content/drops/DropData.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/tasks/Task.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/dungeons/DungeonDropLine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace kestrune {
class BossLibItem;
class DungeonLibItem;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;
class UiDrop;
class UiFactory;

// One boss node of a dungeon map: the boss's title, its avatar from the dungeon's bundle, its
// win reward (cards last), and one of three states: current (the only state in which a tap
// calls back with the boss id), locked (later bosses) or cracked (beaten bosses).
//
// Template fields: the references "_button" (a DummyBtn), "_contentRect", "_current",
// "_locked", "_cracked", "_title", "_dropsContent", "_dropTemplate" (a UiDrop kept inactive),
// "_bossImage".
class BossItem : public engine::Script {
public:
    using Click = std::function<void(std::int32_t bossId)>;

    static void RegisterComponent();

    // Keeps the factory and the callback; the button keeps one listener however often it runs.
    void Init(std::shared_ptr<UiFactory> uiFactory, Click onClick);
    // The boss's title, avatar (loaded without waiting) and reward line; decorations hidden.
    void Load(std::int32_t dungeonId, std::int32_t bossId, const std::vector<DropData>& drops);
    void LoadCurrent();
    void SetLocked();
    void SetCracked();
    // Nothing while locked; otherwise the callback with the boss id.
    void OnClick();

    BaseBtn* Button() const;
    engine::RectTransform* ContentRect() const;
    bool IsLocked() const { return _isLocked; }
    const kestrune::BossLibItem* Data() const { return _data.get(); }
    const std::vector<engine::Ref<UiDrop>>& DropItems() const { return _dropItems.Items(); }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void SetDecoration(engine::GameObject* shown);
    static tasks::Task<void> LoadAvatar(std::shared_ptr<UiFactory> uiFactory,
                                        std::shared_ptr<kestrune::DungeonLibItem> dungeon,
                                        std::shared_ptr<kestrune::BossLibItem> boss,
                                        engine::Ref<engine::Image> image);

    engine::Ref<DummyBtn> _button;
    engine::Ref<engine::RectTransform> _contentRect;
    engine::Ref<engine::GameObject> _current;
    engine::Ref<engine::GameObject> _locked;
    engine::Ref<engine::GameObject> _cracked;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Transform> _dropsContent;
    engine::Ref<UiDrop> _dropTemplate;
    engine::Ref<engine::Image> _bossImage;

    std::shared_ptr<UiFactory> _uiFactory;
    Click _onClick;
    std::shared_ptr<kestrune::BossLibItem> _data;
    bool _isLocked = true;
    std::optional<BaseBtn::ListenerHandle> _clickHandle;
    DungeonDropLine _dropItems;
};

}  // namespace kestrune::ui
