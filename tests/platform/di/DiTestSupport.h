/*
 * Gives the container tests a shared fixture and a small set of services to register. Services
 * write what happens to them to one process-wide journal, which the fixture empties before each
 * test, so a test can compare the whole list and so check order as well as occurrence.
 */
#pragma once

#include "platform/di/ContainerBuilder.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IStartable.h"
#include "platform/di/TypeLists.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ditest {

// What the test services did, in order.
inline std::vector<std::string>& Journal() {
    // A function-local static is made on first use and, through the inline function, is one list
    // for all test sources that include this header.
    static std::vector<std::string> journal;
    return journal;
}

class DiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Journal().clear();
    }
};

struct ILogger {
    virtual ~ILogger() = default;
    virtual std::string Name() const = 0;
};

struct IClock {
    virtual ~IClock() = default;
};

// Implements two interfaces; disposable.
class ConsoleLogger final : public ILogger, public IClock, public di::IDisposable {
public:
    using Interfaces = di::Implements<ILogger, IClock>;
    ConsoleLogger() { Journal().push_back("ConsoleLogger made"); }
    std::string Name() const override { return "console"; }
    void Dispose() override { Journal().push_back("ConsoleLogger disposed"); }
};

class FileLogger final : public ILogger {
public:
    std::string Name() const override { return "file"; }
};

// Needs a logger and every logger.
class Reporter final : public di::IDisposable {
public:
    using Dependencies = di::Deps<ILogger, std::vector<std::shared_ptr<ILogger>>>;
    // Keeps both arguments in public members so that a test can compare which logger was injected
    // singly and which came in the collection.
    Reporter(std::shared_ptr<ILogger> main, std::vector<std::shared_ptr<ILogger>> all)
        : main(std::move(main)), all(std::move(all)) {
        Journal().push_back("Reporter made");
    }
    void Dispose() override { Journal().push_back("Reporter disposed"); }

    std::shared_ptr<ILogger> main;
    std::vector<std::shared_ptr<ILogger>> all;
};

class Counter {
public:
    Counter() = default;
};

}  // namespace ditest
