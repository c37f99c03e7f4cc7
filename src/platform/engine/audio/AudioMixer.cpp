/*
 * Advances the listed audio sources once per frame from a single PlayerLoop hook. Add lists a
 * source and installs the hook if there is none, Advance walks the list, and Remove takes a source
 * out, often from within that walk. List and hook flag live in one static state, which outlasts an
 * engine and is reset when the hook is dropped.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/PlayerLoop.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct MixerState {
    std::vector<Ref<AudioSource>> playing;
    bool hooked = false;
};

MixerState& State() {
    static MixerState state;
    return state;
}

// Dropped with the hook when the engine ends, so that the next engine hooks the mixer again.
struct HookToken {
    HookToken() = default;
    HookToken(const HookToken&) = delete;
    HookToken& operator=(const HookToken&) = delete;
    ~HookToken() {
        State().hooked = false;
        State().playing.clear();
    }
};

}  // namespace

void AudioMixer::Add(AudioSource& source) {
    MixerState& state = State();
    // A source listed twice would advance twice per frame, and Play on a source already playing
    // adds it again.
    const bool known =
        std::any_of(state.playing.begin(), state.playing.end(),
                    [&source](const Ref<AudioSource>& each) { return each == &source; });
    if (!known) state.playing.emplace_back(&source);
    if (state.hooked) return;
    state.hooked = true;
    // Shared by all copies of the lambda, so the reset in its destructor runs only when the last
    // copy goes.
    auto token = std::make_shared<HookToken>();
    PlayerLoop::Add(LoopPhase::PreUpdate, [token] { Advance(); });
}

void AudioMixer::Remove(AudioSource& source) {
    std::erase_if(State().playing, [&source](const Ref<AudioSource>& each) {
        return each == nullptr || each == &source;
    });
}

void AudioMixer::Advance() {
    const float seconds = Time::unscaledDeltaTime();
    // Sources may stop (and leave the list) while they advance.
    const std::vector<Ref<AudioSource>> snapshot = State().playing;
    for (const Ref<AudioSource>& source : snapshot) {
        // A source stopped earlier in this walk is still in the snapshot, but its own Advance
        // returns at once. One started during the walk first moves in the next frame.
        if (AudioSource* live = source.get()) live->Advance(seconds);
    }
    std::erase_if(State().playing, [](const Ref<AudioSource>& each) { return each == nullptr; });
}

}  // namespace engine
