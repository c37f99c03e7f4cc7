/*
 * Exercises the serial, parallel and conditional composite processes: start order, completion,
 * killing, progress and debug text. The fixture supplies named items; a synchronous one finishes
 * as it runs, while an asynchronous one parks its completion callback until the test reports that
 * name. Reporting a name therefore drives the composite, which may start further items and even
 * complete before the report returns. Typed tests cover what the three composites share, and the
 * rest cover the rules of each kind. Every composite is built afresh in its test, as a finished or
 * killed one holds no items.
 */
#include "core/processes/ConditionalProcess.h"
#include "core/processes/ParallelProcess.h"
#include "core/processes/ProcessFactory.h"
#include "core/processes/SerialProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::processes {
namespace {

using State = Process::State;

// Asynchronous items whose completion the test reports by name.
class CompositeProcessTest : public ::testing::Test {
protected:
    // The returned action records its start and parks the completion callback under the name.
    // Names must be unique among running items, since a second start under the same name would
    // replace the first callback.
    ProcessFactory::AsyncAction Async(const std::string& name) {
        return [this, name](std::function<void()> done) {
            started.push_back(name);
            pending[name] = std::move(done);
        };
    }
    std::function<void()> Sync(const std::string& name) {
        return [this, name] { started.push_back(name); };
    }
    // Finishes the named item. The callback is copied out and its entry erased before the call,
    // because the call may start further items that add entries of their own, and Running must no
    // longer count this one. A name that was never started, or was already reported, makes at()
    // throw.
    void Report(const std::string& name) {
        auto done = pending.at(name);
        pending.erase(name);
        done();
    }
    int Running() const { return static_cast<int>(pending.size()); }

    std::vector<std::string> started;
    std::map<std::string, std::function<void()>> pending;
};

// What the three composites share.
template <class TComposite>
class EveryCompositeTest : public CompositeProcessTest {
protected:
    // The base class depends on the type parameter, so the typed tests have to reach this and the
    // fixture's members through this->.
    std::shared_ptr<TComposite> composite = std::make_shared<TComposite>(false, "");
};
using Composites = ::testing::Types<SerialProcess, ParallelProcess, ConditionalProcess>;
TYPED_TEST_SUITE(EveryCompositeTest, Composites);

// With no child to report back, completion has to come from Execute itself, and the callback must
// run exactly once.
TYPED_TEST(EveryCompositeTest, EmptyCompositeCompletesInsideExecute) {
    int calls = 0;
    this->composite->Execute([&] { ++calls; });
    EXPECT_EQ(this->composite->CurrentState(), State::Complete);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(this->composite->GetProgress(), 1.0f);
}

TYPED_TEST(EveryCompositeTest, KillAbortsUnfinishedChildrenInOrderThenTheComposite) {
    // The first child completes as soon as it runs, so a later kill must pass over it; that is why
    // "0" is missing from the expected list.
    const std::vector<std::shared_ptr<Process>> children = {
        ProcessFactory::CreateEmpty(), ProcessFactory::FromAsyncAction(this->Async("x")),
        ProcessFactory::FromAsyncAction(this->Async("y"))};
    std::vector<std::string> kills;
    std::vector<Subscription> subscriptions;
    for (size_t i = 0; i < children.size(); ++i) {
        this->composite->AddItem(children[i]);
        subscriptions.push_back(
            children[i]->OnKill.Subscribe([&kills, i] { kills.push_back(std::to_string(i)); }));
    }
    subscriptions.push_back(
        this->composite->OnKill.Subscribe([&] { kills.push_back("composite"); }));
    int calls = 0;
    this->composite->Execute([&] { ++calls; });
    // The serial process has not started "y" yet: it passes to Aborted all the same.
    this->composite->KillIfIncomplete();

    EXPECT_EQ(kills, (std::vector<std::string>{"1", "2", "composite"}));
    EXPECT_EQ(children[0]->CurrentState(), State::Complete);
    EXPECT_EQ(children[1]->CurrentState(), State::Aborted);
    EXPECT_EQ(children[2]->CurrentState(), State::Aborted);
    // Late completions of killed children must not revive the composite or run its callback. The
    // callbacks are called directly because Report would erase entries from the map during this
    // loop.
    for (auto& entry : this->pending) entry.second();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(this->composite->CurrentState(), State::Aborted);
}

TEST_F(CompositeProcessTest, SerialRunsSynchronousItemsInOrderInsideExecute) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    serial->AddSyncAction([&] {
        started.push_back("a");
        // Adds to the composite while it is executing. The new item goes to the end of the list,
        // so it runs after "b" and "c3" but still inside the same Execute.
        serial->AddSyncAction(Sync("appended by a"));
    });
    serial->AddSyncAction([this](std::string s) { started.push_back(s); }, std::string("b"));
    // The extra arguments are kept with the item and passed to the action when it runs, here
    // giving "c3".
    serial->AddSyncAction(
        [this](std::string s, int n) { started.push_back(s + std::to_string(n)); },
        std::string("c"), 3);
    serial->Execute();
    EXPECT_EQ(serial->CurrentState(), State::Complete);
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c3", "appended by a"}));
    EXPECT_EQ(serial->ItemCount(), 0) << "a finished composite holds no items";
}

TEST_F(CompositeProcessTest, SerialWaitsForEachItemAndRunsItemsAppendedMeanwhile) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    serial->AddAsyncAction(Async("a"));
    serial->AddSyncAction(Sync("b"));
    int calls = 0;
    serial->Execute([&] { ++calls; });
    EXPECT_EQ(started, (std::vector<std::string>{"a"}));

    // Appended while "a" is still running. The report of "a" then runs "b" to its end and goes
    // straight on to start "c", and the composite completes only once "c" has reported.
    serial->AddAsyncAction(Async("c"));
    Report("a");
    EXPECT_EQ(started, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(calls, 0);
    Report("c");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(serial->CurrentState(), State::Complete);
}

TEST_F(CompositeProcessTest, ParallelKeepsAtMostTheLimitRunning) {
    auto parallel = std::make_shared<ParallelProcess>(false, "");
    for (const char* name : {"1", "2", "3", "4", "5"}) parallel->AddAsyncAction(Async(name));
    parallel->SetMaxActiveItemCount(2);
    int calls = 0;
    parallel->Execute([&] { ++calls; });
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2"}));

    // Reports in any order free a place for the next item in list order.
    for (const char* name : {"2", "1", "3", "5"}) {
        // With two places, the report of "2" starts "3", "1" starts "4" and "3" starts "5". The
        // report of "5" finds nothing left to start, so only "4" is still running and the callback
        // hasn't been called yet.
        Report(name);
        EXPECT_LE(Running(), 2);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_EQ(started, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    Report("4");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(parallel->CurrentState(), State::Complete);
}

TEST_F(CompositeProcessTest, ParallelRefusesALimitBelowOne) {
    auto parallel = std::make_shared<ParallelProcess>(false, "");
    for (const char* name : {"1", "2", "3"}) parallel->AddAsyncAction(Async(name));
    // A limit of 1 with three items makes a lost limit visible: a stored 0 or -1, or a return to a
    // larger limit, would change the number of items started below.
    parallel->SetMaxActiveItemCount(1);
    for (int limit : {0, -1}) {
        try {
            parallel->SetMaxActiveItemCount(limit);
            ADD_FAILURE() << "accepted " << limit;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "invalid maxActiveItemCount!");
        }
    }
    parallel->Execute();
    EXPECT_EQ(started, (std::vector<std::string>{"1"})) << "the previous limit was lost";
}

TEST_F(CompositeProcessTest, ParallelCountsOutAChildAbortedInsideExecute) {
    auto parallel = std::make_shared<ParallelProcess>(false, "");
    parallel->AddAsyncAction(Async("a"));
    // Declared before it is assigned because the action refers to the very process it belongs to,
    // and kills it while it is running.
    std::shared_ptr<Process> aborting;
    aborting = ProcessFactory::FromSyncAction([&] { aborting->KillIfIncomplete(); });
    parallel->AddItem(aborting);
    parallel->AddAsyncAction(Async("c"));
    // Starting stops at the child that aborts itself, so "c" stays back although no limit was set.
    // The report of "a" resumes the list.
    parallel->Execute();
    EXPECT_EQ(started, (std::vector<std::string>{"a"})) << "started past an aborted item";

    Report("a");
    EXPECT_EQ(started, (std::vector<std::string>{"a", "c"}));
    Report("c");
    // An aborted child counts as finished here, so the parallel process can still complete. The
    // serial process below behaves differently.
    EXPECT_EQ(parallel->CurrentState(), State::Complete);
}

TEST_F(CompositeProcessTest, SerialStaysInProgressBehindAnAbortedChild) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    auto first = serial->AddAsyncAction(Async("a"))->Process();
    serial->AddSyncAction(Sync("b"));
    int calls = 0;
    serial->Execute([&] { ++calls; });
    // An aborted child doesn't report completion, so the serial process never moves on to "b".
    // Killing the composite is what ends it, and its completion callback stays uncalled.
    first->KillIfIncomplete();
    EXPECT_EQ(serial->CurrentState(), State::InProgress);
    EXPECT_EQ(started, (std::vector<std::string>{"a"}));
    serial->KillIfIncomplete();
    EXPECT_EQ(calls, 0);
}

TEST_F(CompositeProcessTest, ConditionalStartsAnItemOnceItsRequirementCompletes) {
    auto conditional = std::make_shared<ConditionalProcess>(false, "");
    auto a = conditional->AddAsyncAction(Async("a"));
    auto b = conditional->AddSyncAction(Sync("b"));
    conditional->AddSyncAction(Sync("c"));
    // Requirements refer to the item handles returned when adding, so they can be set once all
    // items are in the list, as long as it is done before Execute.
    b->AddRequirements({a});

    bool doneInsideReport = false;
    bool reporting = false;
    // The callback copies the flag that is raised only around the report. It ends up true only if
    // "b" starts, finishes and completes the composite all within Report("a").
    conditional->Execute([&] { doneInsideReport = reporting; });
    EXPECT_EQ(started, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(conditional->CurrentState(), State::InProgress);

    reporting = true;
    Report("a");
    reporting = false;
    EXPECT_EQ(started, (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(conditional->CurrentState(), State::Complete);
    EXPECT_TRUE(doneInsideReport);
}

TEST_F(CompositeProcessTest, ConditionalRescansWhenASynchronousItemUnblocksAnEarlierOne) {
    auto conditional = std::make_shared<ConditionalProcess>(false, "");
    auto a = conditional->AddSyncAction(Sync("a"));
    auto b = conditional->AddSyncAction(Sync("b"));
    // The first item in the list waits for the second. One pass would run "b" and leave "a"
    // behind, and as both are synchronous no later report would come to start it, so the list has
    // to be scanned again.
    a->AddRequirements({b});
    conditional->Execute();
    EXPECT_EQ(started, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(conditional->CurrentState(), State::Complete);
}

TEST_F(CompositeProcessTest, ConditionalItemWaitsForAllItsRequirementsInAnyOrder) {
    const std::vector<std::array<const char*, 3>> orders = {
        {"a", "b", "c"}, {"c", "b", "a"}, {"b", "c", "a"}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string(order[0]) + order[1] + order[2]);
        // The fixture's records outlast one round of the loop, and starts from the previous order
        // would spoil the count of "last".
        started.clear();
        pending.clear();
        auto conditional = std::make_shared<ConditionalProcess>(false, "");
        auto a = conditional->AddAsyncAction(Async("a"));
        auto b = conditional->AddAsyncAction(Async("b"));
        auto c = conditional->AddAsyncAction(Async("c"));
        conditional->AddSyncAction(Sync("last"))->AddRequirements({a, b, c});
        conditional->Execute();

        Report(order[0]);
        Report(order[1]);
        // Two of three requirements are done, whichever two they are, and that must not be enough.
        EXPECT_EQ(std::count(started.begin(), started.end(), "last"), 0);
        Report(order[2]);
        EXPECT_EQ(started.back(), "last");
        EXPECT_EQ(conditional->CurrentState(), State::Complete);
    }
}

TEST_F(CompositeProcessTest, ConditionalNeverStartsAnItemWhoseRequirementAborted) {
    auto conditional = std::make_shared<ConditionalProcess>(false, "");
    auto a = conditional->AddAsyncAction(Async("a"));
    conditional->AddSyncAction(Sync("b"))->AddRequirements({a});
    conditional->AddAsyncAction(Async("c"));
    conditional->Execute();
    // Unlike completion, an abort doesn't satisfy a requirement. "b" stays blocked even when the
    // report of "c" gives the composite another chance to start it, so the composite remains in
    // progress.
    a->Process()->KillIfIncomplete();
    Report("c");
    EXPECT_EQ(started, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(conditional->CurrentState(), State::InProgress);
}

TEST_F(CompositeProcessTest, DisabledItemHandsItsRequirementsToItsDependents) {
    auto conditional = std::make_shared<ConditionalProcess>(false, "");
    auto a = conditional->AddAsyncAction(Async("a"));
    auto b = conditional->AddAsyncAction(Async("b"));
    auto c = conditional->AddSyncAction(Sync("c"));
    // An item unrelated to the chain. Its report makes the composite look for startable items
    // while "a" is still running, which shows whether "c" has really taken over the wait for "a".
    conditional->AddAsyncAction(Async("d"));
    b->AddRequirements({a});
    c->AddRequirements({b});
    conditional->Execute();

    // Disabling aborts "b" and takes it out of the list, leaving three of four items. Its
    // requirement on "a" passes to "c", which would otherwise be waiting for an item that can't
    // complete.
    conditional->DisableItemForDebug(b);
    EXPECT_EQ(b->Process()->CurrentState(), State::Aborted);
    EXPECT_EQ(conditional->ItemCount(), 3);
    Report("d");
    EXPECT_EQ(started, (std::vector<std::string>{"a", "d"})) << "c no longer waits for a";
    Report("a");
    EXPECT_EQ(started, (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(conditional->CurrentState(), State::Complete);
}

// A composite that never ran drops its items without aborting them, so the child stays in Standby.
// Once Execute has run, a kill aborts even children that haven't started.
TEST_F(CompositeProcessTest, KilledBeforeExecuteLeavesTheChildrenAlone) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    auto child = serial->AddAsyncAction(Async("a"))->Process();
    serial->KillIfIncomplete();
    EXPECT_EQ(serial->CurrentState(), State::Aborted);
    EXPECT_EQ(child->CurrentState(), State::Standby);
    EXPECT_EQ(serial->ItemCount(), 0);
}

TEST_F(CompositeProcessTest, ProgressIsTheWeightedMeanWithTheTotalOfTheFirstQuery) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    serial->AddSyncAction(Sync("sync"));
    serial->AddAsyncAction(Async("a"));
    serial->AddAsyncAction(Async("b"));
    serial->Execute();
    Report("a");
    // A synchronous item weighs 0.01 and an asynchronous one 1 by default, so the total is 2.01.
    // With "sync" and "a" done the ratio is 1.01 / 2.01. This first query also fixes the total for
    // later ones.
    EXPECT_FLOAT_EQ(serial->GetProgress(), 0.50248756f);

    // Not part of the total taken above: completing it adds its full weight to the sum.
    serial->AddAsyncAction(Async("late"))->SetWeight(2.0f);
    Report("b");
    ASSERT_EQ(serial->CurrentState(), State::InProgress);
    // The ratio already reads 1 with "late" still running, so progress alone doesn't tell that a
    // composite has finished; its state does.
    EXPECT_FLOAT_EQ(serial->GetProgress(), 2.01f / 2.01f);
    Report("late");
    // Adding the weight of "late" would give 4.01 / 2.01, yet a complete process reports exactly
    // 1.
    EXPECT_EQ(serial->GetProgress(), 1.0f);
}

TEST_F(CompositeProcessTest, ProgressCountsRunningChildrenByTheirOwnRatio) {
    auto parallel = std::make_shared<ParallelProcess>(false, "");
    auto inner = std::make_shared<SerialProcess>(false, "");
    inner->AddAsyncAction(Async("i1"));
    inner->AddAsyncAction(Async("i2"));
    parallel->AddItem(inner)->SetWeight(3.0f);
    parallel->AddAsyncAction(Async("a"));
    parallel->Execute();
    // One of two equal items is done, so the inner process stands at one half, and that half
    // counts with its weight of 3.
    Report("i1");
    // (0.5 * 3 + 0 * 1) / 4
    EXPECT_FLOAT_EQ(parallel->GetProgress(), 0.375f);
}

TEST_F(CompositeProcessTest, DebugTextListsRunningChildren) {
    struct Case {
        const char* name;
        std::shared_ptr<Process> composite;
        std::string expected;
    };
    auto serial = std::make_shared<SerialProcess>(false, "");
    auto parallel = std::make_shared<ParallelProcess>(false, "");
    for (const char* name : {"s1", "s2"}) serial->AddAsyncAction(Async(name));
    for (const char* name : {"p1", "p2"}) parallel->AddAsyncAction(Async(name));
    auto nested = std::make_shared<ParallelProcess>(false, "");
    auto nestedSerial = std::make_shared<SerialProcess>(false, "");
    nestedSerial->AddAsyncAction(Async("n1"));
    nested->AddItem(nestedSerial);
    // This child completes during Execute and so must not appear in the debug text, just like
    // "s2", which the serial process hasn't started.
    nested->AddItem(ProcessFactory::CreateEmpty());

    // All processes here have an empty name, so each running one prints this same line, indented
    // by four spaces per level of nesting.
    const std::string head = "InProgress > Process \"\"";
    const Case cases[] = {
        {"serial lists its running child", serial, head + "\n    " + head},
        {"parallel lists all running children", parallel, head + "\n    " + head + "\n    " + head},
        {"nesting indents further", nested, head + "\n    " + head + "\n        " + head},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.composite->Execute();
        EXPECT_EQ(c.composite->GetDebugInfo(), c.expected);
    }
}

TEST_F(CompositeProcessTest, CompositeMayBeReleasedByItsOwnCompletionCallback) {
    auto serial = std::make_shared<SerialProcess>(false, "");
    std::weak_ptr<Process> watch = serial;
    serial->AddAsyncAction(Async("a"));
    // The callback drops the last strong reference the test holds while the composite is still
    // completing, so the composite must keep itself alive until that is over. It captures the
    // pointer by reference; a copy would itself hold the composite.
    serial->Execute([&] { serial.reset(); });
    Report("a");
    // Also shows that no reference cycle between the composite, its items and their callbacks is
    // left behind.
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace vornhald::processes
