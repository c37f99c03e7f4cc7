/*
 * Checks the queue that sends social API requests one at a time, where the answer to the running
 * request lets the next one go. Test requests write their send, answer and dispose steps into a
 * journal, and the tests compare its order. An answer enters through EventBus::CheckListener with
 * a key and a text of the form code#content, which the request's handler has split by the time
 * PerformCheckListener runs. The bus is reached through a shared Instance, so the fixture disposes
 * it after each test and no queued request leaks into the next.
 */
#include "core/social/restapi/EventBus.h"
#include "core/social/restapi/Request.h"
#include "core/social/restapi/ResponseHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::social::restapi {
namespace {

class TestHandler : public ResponseHandler {
public:
    using ResponseHandler::ResponseHandler;
    std::string SuccessCode() const override { return "200"; }
    std::string ErrorCode() const override { return "500"; }
    std::string NullCode() const override { return "204"; }
    std::string CancelCode() const override { return "499"; }
};

// Writes what happens to it into a shared journal.
class TestRequest : public Request {
public:
    // The base is initialised before the members, so the handler gets its copy of the key before
    // key_ takes the string by move.
    TestRequest(std::string key, std::vector<std::string>* journal)
        : Request(std::make_shared<TestHandler>(key)), key_(std::move(key)), journal_(journal) {}

    std::string Key() const override { return key_; }

    // Called from inside the answer, after the journal entry, so a test can call back into the bus
    // while it is still handling that answer.
    std::function<void()> onAnswer;

protected:
    void PerformCheckListener() override {
        journal_->push_back("answer " + key_ + " " + ResponseHandler()->Code() + "|" +
                            ResponseHandler()->Content());
        if (onAnswer) onAnswer();
    }
    void PerformSend() override { journal_->push_back("send " + key_); }
    void PerformDispose() override { journal_->push_back("dispose " + key_); }

private:
    std::string key_;
    // Not owned. The journal has to outlive the requests, including those still queued at
    // TearDown, since disposing them writes to it.
    std::vector<std::string>* journal_;
};

class EventBusTest : public testing::Test {
protected:
    void TearDown() override { EventBus::Instance().Dispose(); }

    std::shared_ptr<TestRequest> Make(const std::string& key) {
        return std::make_shared<TestRequest>(key, &journal);
    }

    std::vector<std::string> journal;
};

TEST_F(EventBusTest, RequestsAreSentOneAtATimeEachAfterTheAnswerToTheOneBefore) {
    auto& bus = EventBus::Instance();
    bus.Add(Make("login"));
    bus.Add(Make("profile"));
    // An idle bus sends on Add, so login goes out at once and profile waits.
    EXPECT_EQ(journal, (std::vector<std::string>{"send login"}));

    bus.CheckListener("login", "200#token-content");
    EXPECT_EQ(journal, (std::vector<std::string>{"send login", "answer login 200|token-content",
                                                 "send profile"}));
    // This answer leaves nothing queued, so the Add that follows finds an idle bus and sends
    // friends at once.
    bus.CheckListener("profile", "200#{}");
    bus.Add(Make("friends"));
    EXPECT_EQ(journal.back(), "send friends");
}

TEST_F(EventBusTest, AnAnswerForAnotherRequestFailsAndDropsTheRunningOne) {
    auto& bus = EventBus::Instance();
    bus.Add(Make("login"));
    bus.Add(Make("profile"));
    try {
        // The key is compared with the running request, login, not with the queue, so an answer
        // for the waiting profile is refused. The message names the running key.
        bus.CheckListener("profile", "200#x");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Callback got not for executing request. Key: login");
    }
    // The dropped request heard nothing; the next one waits until something starts it.
    EXPECT_EQ(journal, (std::vector<std::string>{"send login"}));
    // Add starts the oldest waiting request, not the one just added: profile goes out now and
    // friends only after profile's answer.
    bus.Add(Make("friends"));
    EXPECT_EQ(journal.back(), "send profile");
    bus.CheckListener("profile", "200#x");
    EXPECT_EQ(journal.back(), "send friends");
}

TEST_F(EventBusTest, AnAnswerThatAddsARequestSendsItOnce) {
    auto& bus = EventBus::Instance();
    auto login = Make("login");
    // Add runs while the bus is still handling login's answer. Both that Add and the step after
    // the answer could send profile, but the journal must show it once.
    login->onAnswer = [&] { bus.Add(Make("profile")); };
    bus.Add(login);
    bus.CheckListener("login", "200#");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"send login", "answer login 200|", "send profile"}));
}

TEST_F(EventBusTest, DisposeDisposesEveryQueuedRequestAndStartsAFreshBus) {
    auto* first = &EventBus::Instance();
    first->Add(Make("login"));
    first->Add(Make("profile"));
    first->Dispose();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"send login", "dispose login", "dispose profile"}));

    // The bus is fetched again instead of using the pointer from before Dispose. The unanswered
    // login no longer blocks it, so the new request is sent at once.
    auto& fresh = EventBus::Instance();
    fresh.Add(Make("again"));
    EXPECT_EQ(journal.back(), "send again");
}

TEST_F(EventBusTest, AnAnswerThatDisposesTheBusEndsThere) {
    auto login = Make("login");
    // By now login has left the queue, so only profile is disposed. When control returns to
    // CheckListener, it must not go on to send the next request.
    login->onAnswer = [] { EventBus::Instance().Dispose(); };
    EventBus::Instance().Add(login);
    EventBus::Instance().Add(Make("profile"));
    EventBus::Instance().CheckListener("login", "200#");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"send login", "answer login 200|", "dispose profile"}));
}

TEST_F(EventBusTest, ADisposedRequestIgnoresItsAnswer) {
    auto request = Make("login");
    request->Dispose();
    request->Dispose();
    // A late answer is not even parsed, so the handler stays empty, and the second Dispose above
    // added no journal entry.
    request->CheckListener("200#late");
    EXPECT_EQ(journal, (std::vector<std::string>{"dispose login"}));
    EXPECT_TRUE(request->ResponseHandler()->IsEmpty());
}

TEST_F(EventBusTest, AnAnswerWithNothingRunningFails) {
    EXPECT_THROW(EventBus::Instance().CheckListener("login", "200#"), std::runtime_error);
}

TEST_F(EventBusTest, SendGoesStraightToThePageWithoutTheQueue) {
    auto request = Make("direct");
    // Send and CheckListener are called on the request itself, so the bus takes no part in it.
    request->Send();
    request->CheckListener("200#ok");
    EXPECT_EQ(journal, (std::vector<std::string>{"send direct", "answer direct 200|ok"}));
}

}  // namespace
}  // namespace vornhald::social::restapi
