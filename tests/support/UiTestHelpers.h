#pragma once

#include "support/EngineFixture.h"

#include "platform/engine/math/Vector2.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Font;
class GameObject;
class RectTransform;
}  // namespace engine

namespace testsupport {

// The system's DejaVu Sans as a TrueType font, for tests that draw labels.
std::shared_ptr<engine::Font> DejaVuSans();

// The object at a path of names from a scene root ("Canvas/Panel/Ok"), inactive ones included;
// null when there is none (engine::ObjectPath::Find, as input scripts look paths up).
engine::GameObject* FindByPath(std::string_view path);
// The screen point at the centre of an object's rect (through its canvas's camera), where input
// scripts click too.
engine::Vector2 ScreenCenterOf(const engine::GameObject& object);
// The visible text of the first label on the object or below it; empty without one.
std::string ReadText(const engine::GameObject& object);

// An engine with a 1080 x 1920 screen, fresh input and an event system, and UI drivers that
// go through the input queue and the event system, so that what blocks a player's tap also
// blocks these.
class UiTest : public EngineTest {
public:
    void SetUp() override;

    // A screen-space overlay root canvas of the screen's size.
    engine::GameObject* MakeCanvas(const std::string& name = "Canvas");
    // A child with a rect of `size` at `position` from its parent's centre.
    engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name,
                                 engine::Vector2 size, engine::Vector2 position = {});

    // Press and release at the object's centre (two frames). False when the path names no
    // active object; a click that something else takes still counts as made.
    bool Click(std::string_view path);
    void ClickAt(engine::Vector2 screenPoint);
    // Press at the object's centre, move by `delta` in `steps` frames, release.
    bool Drag(std::string_view path, engine::Vector2 delta, int steps = 5);
    void DragAt(engine::Vector2 from, engine::Vector2 delta, int steps = 5);
    // The label text at the path; empty when there is none.
    std::string TextAt(std::string_view path);
    // Runs frames until the path names an object active in the hierarchy; false when it is not
    // after maxFrames.
    bool RunUntilActive(std::string_view path, int maxFrames = 600);
};

}  // namespace testsupport
