// The frame's steps call only the hooks a script type overrides: every way of overriding must
// still be heard, whatever its access or where in the class chain it stands.

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;
using testing::ElementsAreArray;

// Writes "<tag>.<hook>" into the journal.
class Journaling : public engine::Script {
public:
    // Has to run before the first hook that writes, since journal_ is null until then. Add calls
    // it right after AddComponent, before a frame runs. The journal is kept by address and must
    // outlive the script's last hook.
    void Bind(Journal& journal, std::string tag) {
        journal_ = &journal;
        tag_ = std::move(tag);
    }

protected:
    void Write(const char* hook) { journal_->push_back(tag_ + "." + hook); }

private:
    Journal* journal_ = nullptr;
    std::string tag_;
};

// Update is private here by the default access of a class, so it can be reached only by a virtual
// call through the base.
class PrivateUpdate final : public Journaling {
    void Update() override { Write("Update"); }
};

class PublicLateUpdate final : public Journaling {
public:
    void LateUpdate() override { Write("LateUpdate"); }
};

class ProtectedStart : public Journaling {
protected:
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
};

// Overrides nothing itself: the hooks of its base are the ones that run.
class InheritsHooks final : public ProtectedStart {};

// Its base overrides nothing; it does.
class OverridesBelowAPlainBase final : public Journaling {
protected:
    void LateUpdate() override { Write("LateUpdate"); }
};

// The name Update stands for two functions here, so a plain &OverloadedUpdate::Update is
// ambiguous. Finding the override has to settle on the one without arguments; a call of the other
// would show up as "Update(int)".
class OverloadedUpdate final : public Journaling {
public:
    void Update(int times) {
        for (int i = 0; i < times; ++i) Write("Update(int)");
    }

protected:
    void Update() override { Write("Update"); }
};

// Asks for more alignment than a plain allocation usually gives, so the component's storage must
// honour alignas. If it does not, the journal entry differs and the case fails instead of going
// unnoticed.
class alignas(64) OverAligned final : public Journaling {
public:
    bool aligned() const { return reinterpret_cast<std::uintptr_t>(this) % 64 == 0; }

protected:
    void Update() override { Write(aligned() ? "Update" : "Update (misaligned)"); }
};

class ScriptHooksTest : public testsupport::EngineTest {
public:
    // Public for the table cases, which add scripts from lambdas.
    template <class T>
    void Add(const std::string& tag) {
        // The tag serves as both the object's name and the prefix of its journal entries.
        GameObject::Create(tag)->AddComponent<T>()->Bind(journal, tag);
    }

protected:
    Journal journal;
};

TEST_F(ScriptHooksTest, EveryOverrideIsCalledWhateverItsAccessOrPlace) {
    struct Case {
        const char* name;
        std::function<void(ScriptHooksTest&)> add;
        // The exact entries, in order, that a single frame has to write after add has run.
        Journal frame;
    };
    const std::vector<Case> cases = {
        {"a private override", [](ScriptHooksTest& t) { t.Add<PrivateUpdate>("A"); }, {"A.Update"}},
        {"a public override",
         [](ScriptHooksTest& t) { t.Add<PublicLateUpdate>("A"); },
         {"A.LateUpdate"}},
        {"overrides of a base class",
         [](ScriptHooksTest& t) { t.Add<InheritsHooks>("A"); },
         {"A.Start", "A.Update"}},
        {"an override below a base that overrides nothing",
         [](ScriptHooksTest& t) { t.Add<OverridesBelowAPlainBase>("A"); },
         {"A.LateUpdate"}},
        {"an override beside an overload",
         [](ScriptHooksTest& t) { t.Add<OverloadedUpdate>("A"); },
         {"A.Update"}},
        {"an over-aligned script",
         [](ScriptHooksTest& t) { t.Add<OverAligned>("A"); },
         {"A.Update"}},
        {"scripts with different hooks keep their order in each step",
         [](ScriptHooksTest& t) {
             // The frame goes step by step, not script by script: Start comes first for every
             // script, then Update, then LateUpdate. Within a step the order of adding holds, so
             // C.Start precedes B.Update although B was added earlier, and A.LateUpdate comes
             // before D.LateUpdate.
             t.Add<PublicLateUpdate>("A");
             t.Add<PrivateUpdate>("B");
             t.Add<InheritsHooks>("C");
             t.Add<OverridesBelowAPlainBase>("D");
         },
         {"C.Start", "B.Update", "C.Update", "A.LateUpdate", "D.LateUpdate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so entries left by the previous case must go before this
        // one adds its scripts.
        journal.clear();
        c.add(*this);
        RunFrames(1);
        EXPECT_THAT(journal, ElementsAreArray(c.frame));
        // Asking for the common base finds the scripts of every concrete type used in the table.
        for (auto* script : GameObject::FindObjectsOfType<Journaling>()) {
            GameObject::Destroy(script->gameObject());
        }
        // Gives the destruction a frame to take effect, so that no script of this case is still
        // there to write into the next one.
        RunFrames(1);
    }
}

}  // namespace
