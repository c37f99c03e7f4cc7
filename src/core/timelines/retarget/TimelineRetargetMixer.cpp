/*
 * Moves scene objects under new parents when clips on the track gain weight. ProcessFrame picks
 * the active clips not yet marked as executed and hands each to Retarget, which may first have the
 * parent path rewritten to the character now in the scene, then looks up the parent and moves the
 * target. The mark and the rewritten path are kept in the playable's data.
 */
#include "core/timelines/retarget/TimelineRetargetMixer.h"

#include "core/timelines/TimelinePlayMode.h"
#include "core/timelines/retarget/TimelineRetargetData.h"
#include "core/utils/Extensions.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/ObjectPath.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/timeline/Playable.h"

#include <string>
#include <vector>

namespace vornhald::timelines::retarget {
namespace {

std::string Join(const std::vector<std::string>& pieces) {
    std::string path;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) path += '/';
        path += pieces[i];
    }
    return path;
}

}  // namespace

void TimelineRetargetMixer::ProcessFrame(engine::Playable playable, const engine::FrameData&,
                                         engine::Object*) {
    if (!TimelinePlayMode::IsPlaying()) return;
    for (int i = 0; i < playable.GetInputCount(); ++i) {
        if (playable.GetInputWeight(i) <= 0.0f) continue;
        auto* data = playable.GetInput(i).GetBehaviour<TimelineRetargetData>();
        if (data == nullptr || data->clipExecuted) continue;
        Retarget(*data);
    }
}

void TimelineRetargetMixer::Retarget(TimelineRetargetData& data) {
    // Only the parent path is redirected; the target is looked up as written.
    engine::GameObject* target = engine::ObjectPath::Find(data.targetObjPath);
    if (data.parentObjPath.find("Characters") != std::string::npos) RedirectToShownCharacter(data);
    engine::GameObject* parent = engine::ObjectPath::Find(data.parentObjPath);
    // Set before moving, so that a clip whose objects are missing is not retried every frame.
    data.clipExecuted = true;
    if (target == nullptr || parent == nullptr) return;
    target->transform()->SetParent(parent->transform(), data.stayWorldPosition);
}

// Goes by position: the second piece names the container and the third the character, whatever
// they are called.
void TimelineRetargetMixer::RedirectToShownCharacter(TimelineRetargetData& data) {
    std::vector<std::string> pieces = vornhald::utils::Extensions::SplitPath(data.parentObjPath);
    // A path too short to name a character, or a container that is not there, stays as it is.
    if (pieces.size() < 3) return;
    const engine::GameObject* container = engine::GameObject::Find(pieces[1]);
    if (container == nullptr) return;
    const engine::Transform* shown = container->transform();
    // With a first child named Mage, the pieces World, Characters, Hero, Hand become
    // World/Characters/Mage/Hand; an empty container keeps Hero.
    if (shown->childCount() > 0) pieces[2] = shown->GetChild(0)->gameObject()->name();
    data.parentObjPath = Join(pieces);
}

}  // namespace vornhald::timelines::retarget
