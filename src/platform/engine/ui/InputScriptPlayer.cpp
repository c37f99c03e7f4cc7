/*
 * Runs a script of input actions from an end-of-frame hook. Step stamps the start of the current
 * action and calls Advance until an action needs another frame, the list ends or the script fails.
 * Clicks, keys, drags and typing keep their progress in stage_, which is reset for the next
 * action, and inject one input per frame. Actions on an object first go through WaitForActive,
 * which also enforces the time limit.
 */
#include "platform/engine/ui/InputScriptPlayer.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/ObjectPath.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/ScreenCapture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Frame times add up in float steps; allow their rounding, as timed routine waits do.
constexpr double kTimeSlack = 1e-5;

}  // namespace

InputScriptPlayer::InputScriptPlayer(InputScript script) : script_(std::move(script)) {
    if (Application::Current() == nullptr) {
        throw std::logic_error("InputScriptPlayer: no engine Application is running");
    }
    // The hook holds a raw pointer to this player, so the destructor must remove it before the
    // object goes away.
    hook_ = PlayerLoop::Add(LoopPhase::EndOfFrame, [this] { Step(); });
}

InputScriptPlayer::~InputScriptPlayer() { PlayerLoop::Remove(hook_); }

int InputScriptPlayer::line() const {
    if (status_ != Status::Running || next_ >= script_.actions().size()) return 0;
    return script_.actions()[next_].line;
}

Vector2 InputScriptPlayer::ScreenPointOf(const GameObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object.transform());
    // An object without a rect has no corners to average, so the x and y of its position are used
    // as they are.
    if (rect == nullptr) return Vector2(object.transform()->position());
    const auto corners = rect->GetWorldCorners();
    // Opposite corners average to the centre wherever the pivot lies.
    const Vector3 center = (corners[0] + corners[2]) * 0.5f;
    const Canvas* canvas = object.GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
    return RectTransformUtility::WorldToScreenPoint(camera, center);
}

void InputScriptPlayer::Step() {
    const auto& actions = script_.actions();
    // Failing an action changes status_, which ends this loop and turns later calls into no-ops.
    while (status_ == Status::Running) {
        if (next_ >= actions.size()) {
            status_ = Status::Finished;
            return;
        }
        if (!started_) {
            started_ = true;
            // Taken when the action is first reached, so waits and limits do not include time
            // spent on earlier actions.
            startedAt_ = Time::unscaledTime();
            stage_ = 0;
        }
        if (!Advance(actions[next_])) return;
        ++next_;
        started_ = false;
    }
}

bool InputScriptPlayer::Advance(const InputScript::Action& action) {
    using Kind = InputScript::Kind;
    switch (action.kind) {
        case Kind::WaitActive: return WaitForActive(action) != nullptr;
        case Kind::Wait: return Elapsed() >= action.seconds - kTimeSlack;
        case Kind::Click: return AdvanceClick(action);
        case Kind::Key: return AdvanceKey(action);
        case Kind::Type:
            // The field reads what was typed in the frame that follows.
            if (stage_ == 0) {
                Input::InjectText(action.text);
                stage_ = 1;
                return false;
            }
            return true;
        case Kind::Drag: return AdvanceDrag(action);
        case Kind::Screenshot:
            // The frame as it stands at the end of this frame; a file that cannot be written
            // fails the script rather than leaving it to look taken.
            try {
                ScreenCapture::CaptureScreenshot(action.file);
            } catch (const std::exception& error) {
                // Returning true after a failure starts nothing further, because Step checks the
                // status before the next action.
                Fail(action, error.what());
            }
            return true;
    }
    return true;
}

// Takes at least three steps: press, release, then done. The last one injects nothing and gives
// the release a frame to be sampled.
bool InputScriptPlayer::AdvanceClick(const InputScript::Action& action) {
    switch (stage_) {
        case 0: {
            const GameObject* target = WaitForActive(action);
            if (target == nullptr) return false;
            pressedAt_ = ScreenPointOf(*target);
            Input::InjectPointerDown(pressedAt_);
            stage_ = 1;
            return false;
        }
        case 1:
            // Where it was pressed, as a finger lifts where it came down.
            Input::InjectPointerUp(pressedAt_);
            stage_ = 2;
            return false;
        default: return true;
    }
}

bool InputScriptPlayer::AdvanceKey(const InputScript::Action& action) {
    switch (stage_) {
        case 0:
            Input::InjectKeyDown(action.key);
            stage_ = 1;
            return false;
        case 1:
            Input::InjectKeyUp(action.key);
            stage_ = 2;
            return false;
        default: return true;
    }
}

bool InputScriptPlayer::AdvanceDrag(const InputScript::Action& action) {
    switch (stage_) {
        case 0: {
            const GameObject* target = WaitForActive(action);
            if (target == nullptr) return false;
            pressedAt_ = ScreenPointOf(*target);
            // The drag is timed from the press, not from the start of the action, so waiting for
            // the target does not shorten it.
            pressTime_ = Time::unscaledTime();
            Input::InjectPointerDown(pressedAt_);
            stage_ = 1;
            return false;
        }
        case 1: {
            // One move a frame along the way; at least one, even for a drag of no duration, so
            // that the event system sees the pointer move before the release.
            const double moved = Time::unscaledTime() - pressTime_;
            const bool last = moved >= action.seconds - kTimeSlack;
            // A drag of 0.5 s with a delta of 100 that has run 0.2 s stands at part 0.4, 40 along
            // the way. With a duration of 0 the first move is already the last, so the division is
            // not reached.
            const float part = last ? 1.0f : static_cast<float>(moved / action.seconds);
            Input::InjectPointerMove(pressedAt_ + action.delta * part);
            if (last) stage_ = 2;
            return false;
        }
        case 2:
            // Releases at the full delta, where the last move left the pointer, one frame after
            // that move.
            Input::InjectPointerUp(pressedAt_ + action.delta);
            stage_ = 3;
            return false;
        default: return true;
    }
}

// Null means either still waiting or just failed; callers return false for both and Step sorts it
// out by status. The object is looked up again on each call, so it may be created or activated
// during the wait. An active target wins even if the limit has passed.
const GameObject* InputScriptPlayer::WaitForActive(const InputScript::Action& action) {
    const GameObject* target = ObjectPath::Find(action.path);
    if (target != nullptr && target->activeInHierarchy()) return target;
    if (Elapsed() >= action.limit - kTimeSlack) {
        Fail(action, fmt::format("not active after {:g} s", action.limit));
    }
    return nullptr;
}

double InputScriptPlayer::Elapsed() const { return Time::unscaledTime() - startedAt_; }

void InputScriptPlayer::Fail(const InputScript::Action& action, const std::string& problem) {
    status_ = Status::Failed;
    // Names the object's path, or the file for an action that has no path, such as a screenshot.
    failure_ = fmt::format("line {}: {} {}: {}", action.line, InputScript::NameOf(action.kind),
                           action.path.empty() ? action.file : action.path, problem);
}

}  // namespace engine
