/*
 * Drives particle effects through play, stop and clear and checks what they report afterwards.
 * Each test builds its own game objects, lets time pass with RunFor, then reads the playing state
 * and the particles back from the component. Playing and having live particles are checked apart,
 * because an effect that has stopped emitting can still show particles.
 */
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::ParticleSystem;

class ParticleSystemTest : public testsupport::EngineTest {};

TEST_F(ParticleSystemTest, PlaysForItsDurationAndLoopsWhenAsked) {
    struct Case {
        const char* name;
        bool loop;
        double run;
        bool playing;
        bool particlesAlive;
    };
    // Duration 1 s, particles living 0.5 s.
    const Case cases[] = {
        {"still playing", false, 0.5, true, true},
        {"done, last particles fading", false, 1.2, false, true},
        {"done and faded", false, 2.0, false, false},
        {"looping goes on", true, 2.5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto object = GameObject::Create(c.name);
        auto* effect = object->AddComponent<ParticleSystem>().get();
        effect->SetDuration(1.0f);
        effect->SetStartLifetime(0.5f);
        effect->SetEmissionRate(20.0f);
        effect->SetLoop(c.loop);
        // Emission ends at 1 s and a particle lives 0.5 s, so the last ones go at about 1.5 s: 1.2
        // s still shows some, 2.0 s none.
        RunFor(c.run);
        EXPECT_EQ(effect->isPlaying(), c.playing);
        EXPECT_EQ(effect->AnyParticlesAlive(), c.particlesAlive);
    }
}

TEST_F(ParticleSystemTest, StopClearAndChildren) {
    auto parent = GameObject::Create("Burst");
    auto* outer = parent->AddComponent<ParticleSystem>().get();
    auto child = GameObject::Create("Sparks");
    child->transform()->SetParent(parent->transform(), false);
    auto* inner = child->AddComponent<ParticleSystem>().get();
    outer->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(inner->isStopped());
    EXPECT_EQ(inner->particleCount(), 0);

    outer->Play();
    RunFor(1.0);
    EXPECT_TRUE(inner->isPlaying());
    EXPECT_GT(inner->particleCount(), 0);
    // With false the stop leaves the child alone, and without a clear the particles already out
    // live on. Clear without arguments reaches the child too.
    outer->Stop(false);
    EXPECT_TRUE(outer->isStopped());
    EXPECT_TRUE(outer->AnyParticlesAlive());
    EXPECT_TRUE(inner->isPlaying());
    outer->Clear();
    EXPECT_EQ(outer->particleCount(), 0);
    EXPECT_EQ(inner->particleCount(), 0);
}

}  // namespace
