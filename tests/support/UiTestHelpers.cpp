/*
 * Drives the UI in tests by injecting pointer input at screen points and then running frames, in
 * which the engine handles it. The path-based drivers look their object up, refuse one that is
 * missing or inactive, and pass its centre to the point-based ones. Objects are built directly
 * from engine components, and texts are read back from the labels. The event system made in SetUp
 * has to be there before input is sent.
 */
#include "support/UiTestHelpers.h"

#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/FontFace.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ObjectPath.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/InputScriptPlayer.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <fstream>
#include <sstream>

namespace testsupport {

// Reads the whole file on each call and makes a new font of it. If the file cannot be opened, the
// face is given an empty string.
std::shared_ptr<engine::Font> DejaVuSans() {
    std::ifstream file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return engine::Font::FromJson(json::Value::object(), "DejaVuSans",
                                  std::make_shared<const engine::FontFace>(bytes.str()));
}

engine::GameObject* FindByPath(std::string_view path) { return engine::ObjectPath::Find(path); }

engine::Vector2 ScreenCenterOf(const engine::GameObject& object) {
    return engine::InputScriptPlayer::ScreenPointOf(object);
}

// An empty result does not tell a missing label from one that shows nothing.
std::string ReadText(const engine::GameObject& object) {
    const auto* label = object.GetComponentInChildren<engine::Text>(true);
    return label != nullptr ? label->visibleText() : std::string();
}

void UiTest::SetUp() {
    // The base fixture comes first, since the next line already creates an object in the engine.
    EngineTest::SetUp();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

engine::GameObject* UiTest::MakeCanvas(const std::string& name) {
    auto object = engine::GameObject::Create(name);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Canvas>();
    return object.get();
}

engine::GameObject* UiTest::MakeRect(engine::GameObject* parent, const std::string& name,
                                     engine::Vector2 size, engine::Vector2 position) {
    auto object = engine::GameObject::Create(name);
    auto rect = object->AddComponent<engine::RectTransform>();
    // A null parent leaves the object at the root. Size and position are set after parenting, so
    // they have the last word on the rect.
    if (parent != nullptr) rect->SetParent(parent->transform(), false);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object.get();
}

void UiTest::ClickAt(engine::Vector2 screenPoint) {
    // Both events are injected before a frame runs, so the press and the release are already
    // waiting when the first one starts.
    engine::Input::InjectPointerDown(screenPoint);
    engine::Input::InjectPointerUp(screenPoint);
    RunFrames(2);
}

bool UiTest::Click(std::string_view path) {
    engine::GameObject* target = FindByPath(path);
    // The lookup finds inactive objects as well, hence the second check.
    if (target == nullptr || !target->activeInHierarchy()) return false;
    ClickAt(ScreenCenterOf(*target));
    return true;
}

void UiTest::DragAt(engine::Vector2 from, engine::Vector2 delta, int steps) {
    // Fewer than one step counts as one, which also keeps the division below from dividing by
    // zero.
    const int count = steps < 1 ? 1 : steps;
    engine::Input::InjectPointerDown(from);
    for (int i = 1; i <= count; ++i) {
        // With a delta of 100 and 5 steps the moves land at 20, 40, 60, 80 and 100 from the start,
        // so the last one is already where the release happens.
        engine::Input::InjectPointerMove(from + delta * (static_cast<float>(i) / count));
    }
    engine::Input::InjectPointerUp(from + delta);
    // One frame for each injected event: the press, the moves and the release, 7 for 5 steps.
    RunFrames(count + 2);
}

bool UiTest::Drag(std::string_view path, engine::Vector2 delta, int steps) {
    engine::GameObject* target = FindByPath(path);
    if (target == nullptr || !target->activeInHierarchy()) return false;
    DragAt(ScreenCenterOf(*target), delta, steps);
    return true;
}

// Does not ask whether the object is active, so a hidden object can be read too.
std::string UiTest::TextAt(std::string_view path) {
    engine::GameObject* target = FindByPath(path);
    return target != nullptr ? ReadText(*target) : std::string();
}

bool UiTest::RunUntilActive(std::string_view path, int maxFrames) {
    for (int frame = 0; frame <= maxFrames; ++frame) {
        // Looked up anew each time, because a frame may create, replace or destroy the object.
        engine::GameObject* target = FindByPath(path);
        if (target != nullptr && target->activeInHierarchy()) return true;
        // No frame follows the last look: a limit of 600 means up to 601 looks and 600 frames, and
        // a limit of 0 just one look.
        if (frame < maxFrames) RunFrames(1);
    }
    return false;
}

}  // namespace testsupport
