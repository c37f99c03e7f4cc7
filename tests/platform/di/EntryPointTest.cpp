/*
 * Checks when the container calls the lifecycle interfaces of its services: creation, Initialize,
 * Start and StartAsync during Build, then Dispose with the scope. The services here only write to
 * the journal or throw, and the tests compare the journal's order or its last entry. Failures are
 * covered on both sides: a throwing Start makes Build throw, while a throwing Dispose ends up in
 * the engine log.
 */
#include "DiTestSupport.h"

#include "platform/di/IAsyncStartable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/Waits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using di::ContainerBuilder;
using di::Lifetime;
using ditest::DiTest;
using ditest::Journal;

// Writes every entry-point call to the journal under its name.
template <const char* Name>
class Entry : public di::IInitializable, public di::IStartable, public di::IDisposable {
public:
    Entry() { Journal().push_back(std::string(Name) + " made"); }
    void Initialize() override { Journal().push_back(std::string(Name) + " initialize"); }
    void Start() override { Journal().push_back(std::string(Name) + " start"); }
    void Dispose() override { Journal().push_back(std::string(Name) + " dispose"); }
};

// Arrays with static storage, because a string literal cannot be a template argument. Each array
// makes Entry a distinct type, so First and Second can be registered side by side.
constexpr char kFirst[] = "first";
constexpr char kSecond[] = "second";
using First = Entry<kFirst>;
using Second = Entry<kSecond>;

// Made only when someone needs it; disposed like the rest.
class Helper final : public di::IDisposable {
public:
    Helper() { Journal().push_back("helper made"); }
    void Dispose() override { Journal().push_back("helper dispose"); }
};

class NeedsHelper final : public di::IStartable, public di::IDisposable {
public:
    using Dependencies = di::Deps<Helper>;
    // Drops the pointer it is given: the parameter exists only to make the container create a
    // Helper before this object.
    explicit NeedsHelper(std::shared_ptr<Helper>) { Journal().push_back("needs helper made"); }
    void Start() override { Journal().push_back("needs helper start"); }
    void Dispose() override { Journal().push_back("needs helper dispose"); }
};

class Runner final : public di::IAsyncStartable {
public:
    tasks::Task<> StartAsync(tasks::CancellationToken cancellation) override {
        Journal().push_back("async start");
        // Passing the token on lets disposal of the scope end this wait, in which case the line
        // after it never runs.
        co_await tasks::Delay(10000, false, cancellation);
        Journal().push_back("async finished");
    }
};

class EntryPointTest : public DiTest {};

TEST_F(EntryPointTest, InitializeThenStartInRegistrationOrderOnceBuilt) {
    ContainerBuilder builder;
    builder.RegisterEntryPoint<First>();
    // Registered by interface instead of through RegisterEntryPoint, yet expected to be created
    // and called in the same way.
    builder.Register<Second>(Lifetime::Singleton).As<di::IInitializable, di::IStartable>();
    auto scope = builder.Build();
    // The calls go phase by phase: both objects exist before the first Initialize, and both are
    // initialized before the first Start.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"first made", "second made", "first initialize",
                                        "second initialize", "first start", "second start"}));
}

TEST_F(EntryPointTest, DisposalRunsInReverseCreationOrder) {
    ContainerBuilder builder;
    // Helper is registered first but made only on behalf of NeedsHelper. Creation order is
    // therefore Helper, NeedsHelper, First, and the reverse lets NeedsHelper go before the Helper
    // it depends on.
    builder.Register<Helper>(Lifetime::Singleton);
    builder.RegisterEntryPoint<NeedsHelper>();
    builder.RegisterEntryPoint<First>();
    auto scope = builder.Build();
    Journal().clear();
    scope->Dispose();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"first dispose", "needs helper dispose",
                                                   "helper dispose"}));
    // A second Dispose must do nothing, so the journal stays at three entries.
    scope->Dispose();
    EXPECT_EQ(Journal().size(), 3u);
}

class FailingDispose final : public di::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

TEST_F(EntryPointTest, AFailingDisposeIsLoggedAndTheOthersStillRun) {
    ContainerBuilder builder;
    builder.Register<Helper>(Lifetime::Singleton);
    builder.Register<FailingDispose>(Lifetime::Singleton);
    auto scope = builder.Build();
    // The order of these two calls matters: FailingDispose is made last and so disposed first,
    // which means Helper's entry can only appear if disposal goes on after the exception.
    scope->Resolve<Helper>();
    scope->Resolve<FailingDispose>();
    scope->Dispose();
    EXPECT_EQ(Journal().back(), "helper dispose");
    bool logged = false;
    for (const auto& line : this->logged()) {
        if (line.text.find("dispose failed") != std::string::npos) logged = true;
    }
    EXPECT_TRUE(logged);
}

class FailingStart final : public di::IStartable {
public:
    void Start() override { throw std::runtime_error("start failed"); }
};

TEST_F(EntryPointTest, FailedBuildDisposesWhatItMadeAndRethrows) {
    ContainerBuilder builder;
    builder.RegisterEntryPoint<First>();
    builder.RegisterEntryPoint<FailingStart>();
    // First has been made and started by the time FailingStart throws, so Build has something to
    // dispose before the exception reaches the caller.
    EXPECT_THROW(builder.Build(), std::runtime_error);
    EXPECT_EQ(Journal().back(), "first dispose");
    EXPECT_THROW(builder.Build(), std::logic_error);  // a builder builds once
}

TEST_F(EntryPointTest, AsyncStartRunsAfterStartAndIsCancelledWithTheScope) {
    ContainerBuilder builder;
    // Runner is registered ahead of First, yet its entry comes last, since StartAsync waits until
    // the plain Start calls are over.
    builder.RegisterEntryPoint<Runner>();
    builder.RegisterEntryPoint<First>();
    auto scope = builder.Build();
    EXPECT_EQ(Journal().back(), "async start");
    RunFrames(3);
    scope->Dispose();
    // Gives the cancelled task frames in which to unwind. Had it resumed normally, "async
    // finished" would follow "first dispose" as the last entry.
    RunFrames(3);
    EXPECT_EQ(Journal().back(), "first dispose");
    for (const auto& line : logged()) {
        EXPECT_NE(line.type, engine::LogType::Exception) << line.text;  // cancelled, not failed
    }
}

}  // namespace
