#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "ui/rewards/IDropReceiver.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

class FlatRecord;

// One button of the bottom bar. It is not a BaseBtn: it wraps the standard button itself, makes
// no click sound (only the selection haptic) and animates its own layout between two looks, the
// narrow "available" one and the wide "selected" one with title and arrows. It is also the
// landing point of flying modifier icons.
//
// Template fields: "_btn", "_image", "_iconRT", "_title", "_leftArrow", "_rightArrow",
// "tutorialAreaTapRect"; optional "_notifyLabel" and "_effects"; each look as flat keys
// ("_availableSettings.Bg", ".Width", ".IconY", ".IconScale", ".ShowLeftArrow",
// ".ShowRightArrow", ".ShowTitle", ".TitleY", and the same for "_selectedSettings").
class BottomPanelBtn : public engine::Script, public IDropReceiver {
public:
    using Action = std::function<void()>;
    using ListenerHandle = engine::UIEvent<>::Handle;

    struct Settings {
        std::shared_ptr<engine::Sprite> Bg;
        int Width = 0;
        int IconY = 0;
        float IconScale = 1.0f;
        bool ShowLeftArrow = false;
        bool ShowRightArrow = false;
        bool ShowTitle = false;
        float TitleY = 0.0f;

        void Bind(FlatRecord& record);
    };

    static void RegisterComponent();

    // Shows the title, hides the red dot and listens to the standard button.
    void Init(const std::string& title);
    ListenerHandle AddListener(Action action);
    void RemoveListener(ListenerHandle handle);

    void Lock();
    void Unlock();
    bool IsLocked() const;

    void SetAvailable(bool animated);
    void SetSelected(bool animated);
    void SetSettings(const Settings& settings);

    void ShowNotifyLabel();
    void HideNotifyLabel();
    bool IsNotificationLabelEnable() const;

    engine::RectTransform* TutorialAreaTap() const;

    engine::Transform* GetTransformFinishHudAnim() override;
    void ShowEffect() override;
    void Dispose() {}

    void Bind(engine::Binder& binder);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AnimateSelected();
    void AnimateAvailable();
    void SetLook(const Settings& settings);
    void OnClick();
    void KillSequence();

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::RectTransform> _iconRT;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _leftArrow;
    engine::Ref<engine::GameObject> _rightArrow;
    Settings _availableSettings;
    Settings _selectedSettings;
    engine::Ref<engine::GameObject> _notifyLabel;
    engine::Ref<engine::GameObject> _effects;
    engine::Ref<engine::RectTransform> tutorialAreaTapRect;
    std::shared_ptr<tween::Sequence> _sequence;
    // The arrival pulses still running; each one runs to its end.
    std::vector<std::shared_ptr<tween::Sequence>> _pulses;
    bool _listening = false;
};

}  // namespace kestrune::ui
