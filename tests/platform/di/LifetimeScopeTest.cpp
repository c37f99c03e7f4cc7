/*
 * Tests di::LifetimeScope, the scene component that builds a container when its game object
 * becomes active and disposes it when the object is destroyed. MakeScope creates the object
 * inactive, so a test can still set the registrations, the parent scope and child objects before
 * SetActive(true) starts the build. A build started that way reports failure through the engine
 * log and IsBuilt(), not through an exception, which is why several tests search the logged lines.
 * Other tests cover method injection into scene components, both those found under a scope and
 * those handed to a builder directly.
 */
#include "DiTestSupport.h"

#include "platform/di/IInstaller.h"
#include "platform/di/LifetimeScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using di::ContainerBuilder;
using di::Lifetime;
using ditest::ConsoleLogger;
using ditest::Counter;
using ditest::DiTest;
using ditest::ILogger;
using ditest::Journal;

class NamedInstaller final : public di::IInstaller {
public:
    NamedInstaller(std::string name, bool fails) : name_(std::move(name)), fails_(fails) {}
    void Install(ContainerBuilder& builder) override {
        Journal().push_back("install " + name_);
        // Throws after writing to the journal, so the journal shows that the failing installer was
        // reached.
        if (fails_) throw std::runtime_error("installer " + name_ + " failed");
        builder.Register<Counter>(Lifetime::Singleton);
    }

private:
    std::string name_;
    bool fails_;
};

class Greeter final : public di::IStartable, public di::IDisposable {
public:
    using Dependencies = di::Deps<ILogger>;
    explicit Greeter(std::shared_ptr<ILogger> logger) : logger_(std::move(logger)) {}
    // Writes the injected logger's name, which tells a test which registration, in this scope or a
    // parent, supplied it.
    void Start() override { Journal().push_back("greeter start with " + logger_->Name()); }
    void Dispose() override { Journal().push_back("greeter dispose"); }

private:
    std::shared_ptr<ILogger> logger_;
};

// A scope whose registrations the test sets before the object becomes active.
class TestScope final : public di::LifetimeScope {
public:
    std::function<void(ContainerBuilder&)> configure;
    di::LifetimeScope* parentScope = nullptr;

protected:
    void Configure(ContainerBuilder& builder) override {
        // A test may pass nullptr for a scope without registrations, and calling an empty
        // std::function would throw std::bad_function_call.
        if (configure) configure(builder);
    }
    // Stands in for a search with a plain field. Null means no parent, and the field has to be set
    // before the scope is built.
    di::LifetimeScope* FindParent() override { return parentScope; }
};

class BasePanel : public engine::Script {
public:
    // Injected through the base class: Panel's Inject list names this method ahead of its own
    // Setup.
    void Init(std::shared_ptr<ILogger> logger) { baseLogger = std::move(logger); }
    std::shared_ptr<ILogger> baseLogger;
};

class Panel final : public BasePanel {
public:
    // Takes its services in three forms, by reference, by raw pointer and as a collection of
    // shared pointers, so one call exercises each kind of injected parameter.
    void Setup(ILogger& logger, Counter* counter,
               const std::vector<std::shared_ptr<ILogger>>& all) {
        Journal().push_back("panel setup with " + logger.Name());
        this->counter = counter;
        loggers = all.size();
    }
    Counter* counter = nullptr;
    std::size_t loggers = 0;

    // After the methods it names.
    using Inject = di::Methods<&BasePanel::Init, &Panel::Setup>;
};

class LifetimeScopeTest : public DiTest {
protected:
    // An inactive object with a scope; activating it builds the scope.
    TestScope& MakeScope(const char* name, std::function<void(ContainerBuilder&)> configure) {
        auto object = engine::GameObject::Create(name);
        // Must come before AddComponent: on an active object the scope would build at once, with
        // configure still empty.
        object->SetActive(false);
        auto scope = object->AddComponent<TestScope>();
        scope->configure = std::move(configure);
        // Holds the object for the length of the test, as callers receive only a reference to the
        // scope.
        objects_.push_back(object);
        return *scope;
    }
    engine::GameObject& ObjectOf(TestScope& scope) { return *scope.gameObject(); }

private:
    std::vector<std::shared_ptr<engine::GameObject>> objects_;
};

TEST_F(LifetimeScopeTest, InstallersRunInOrderAndAFailingOneStopsTheBuild) {
    NamedInstaller purchasing("purchasing", false);
    NamedInstaller broker("broker", true);
    NamedInstaller social("social", false);
    auto& scope = MakeScope("App", [&](ContainerBuilder& builder) {
        // These two registrations come before the failing installer to show that nothing is
        // created from a half-configured builder: the journal below has neither "ConsoleLogger
        // made" nor a greeter entry.
        builder.Register<ConsoleLogger>(Lifetime::Singleton).As<ILogger>();
        builder.RegisterEntryPoint<Greeter>();
        for (di::IInstaller* installer :
             std::vector<di::IInstaller*>{&purchasing, &broker, &social}) {
            installer->Install(builder);
        }
    });
    ObjectOf(scope).SetActive(true);  // Awake builds; the engine logs the failure
    EXPECT_FALSE(scope.IsBuilt());
    // "install social" is absent because the exception leaves the loop at the second installer.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"install purchasing", "install broker"}));
    bool found = false;
    for (const auto& line : logged()) {
        if (line.text.find("installer broker failed") != std::string::npos) found = true;
    }
    EXPECT_TRUE(found);
}

TEST_F(LifetimeScopeTest, ChildScopeUsesItsParentAndDisposesWithItsObject) {
    auto& app = MakeScope("App", [](ContainerBuilder& builder) {
        builder.Register<ConsoleLogger>(Lifetime::Singleton).AsImplementedInterfaces();
    });
    ObjectOf(app).SetActive(true);
    ASSERT_TRUE(app.IsBuilt());
    auto& session = MakeScope(
        "Session", [](ContainerBuilder& builder) { builder.RegisterEntryPoint<Greeter>(); });
    // Set while the session object is still inactive. Greeter's ILogger is registered only in the
    // app scope, so without this parent the session could not create it.
    session.parentScope = &app;
    ObjectOf(session).SetActive(true);
    ASSERT_TRUE(session.IsBuilt());
    EXPECT_EQ(Journal().back(), "greeter start with console");

    // Removes the start-up entries so that the comparison below sees only what the destruction
    // causes.
    Journal().clear();
    engine::Object::Destroy(ObjectOf(session).transform()->gameObject());
    // Destroy takes effect as a frame ends, so one frame has to run before the results can be
    // checked.
    RunFrames(1);
    // An exact match also proves that the parent's ConsoleLogger was not disposed along with the
    // child scope.
    EXPECT_EQ(Journal(), std::vector<std::string>{"greeter dispose"});
    EXPECT_FALSE(session.IsBuilt());
    EXPECT_TRUE(app.IsBuilt());
}

TEST_F(LifetimeScopeTest, SceneComponentsUnderTheScopeGetTheirMethodsInjected) {
    auto& scope = MakeScope("Game", [](ContainerBuilder& builder) {
        builder.Register<ConsoleLogger>(Lifetime::Singleton).As<ILogger>();
        builder.Register<Counter>(Lifetime::Singleton);
        builder.RegisterComponentInHierarchy<Panel>();
    });
    auto child = engine::GameObject::Create("Content");
    // The panel sits on a child object, so the scope has to look through its hierarchy and not
    // only at its own object. Parenting comes before activation because the search is part of the
    // build.
    child->transform()->SetParent(ObjectOf(scope).transform());
    auto* panel = child->AddComponent<Panel>().get();
    ObjectOf(scope).SetActive(true);
    ASSERT_TRUE(scope.IsBuilt());
    // Setup is the last injected method, and Init, which leaves no journal entry, is checked
    // through baseLogger.
    EXPECT_EQ(Journal().back(), "panel setup with console");
    ASSERT_TRUE(panel->baseLogger);
    EXPECT_EQ(panel->counter, scope.container()->Resolve<Counter>().get());
    EXPECT_EQ(panel->loggers, 1u);
    // Resolving the type returns the existing scene component, not a new one.
    EXPECT_EQ(scope.container()->Resolve<Panel>().get(), panel);
}

TEST_F(LifetimeScopeTest, GivenComponentIsInjectedToo) {
    auto other = engine::GameObject::Create("Elsewhere");
    auto* panel = other->AddComponent<Panel>().get();
    ContainerBuilder builder;
    builder.Register<ConsoleLogger>(Lifetime::Singleton).As<ILogger>();
    builder.Register<Counter>(Lifetime::Singleton);
    // No scope component or hierarchy is involved here. The checks come before any Resolve of the
    // panel, so Build itself has to inject it.
    builder.RegisterComponent(panel);
    auto container = builder.Build();
    EXPECT_TRUE(panel->baseLogger);
    EXPECT_EQ(container->Resolve<Panel>().get(), panel);
}

TEST_F(LifetimeScopeTest, MissingSceneComponentFailsTheBuild) {
    auto& scope = MakeScope(
        "Game", [](ContainerBuilder& builder) { builder.RegisterComponentInHierarchy<Panel>(); });
    ObjectOf(scope).SetActive(true);
    EXPECT_FALSE(scope.IsBuilt());
    bool found = false;
    for (const auto& line : logged()) {
        // The message spells out the type's full name, so moving Panel to another namespace or
        // renaming it changes the expected text, as does renaming the "Game" object.
        if (line.text.find("no (anonymous namespace)::Panel under 'Game'") != std::string::npos) {
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(LifetimeScopeTest, ParentMustBeBuiltFirst) {
    auto& app = MakeScope("App", nullptr);
    auto& session = MakeScope("Session", nullptr);
    session.parentScope = &app;
    // Build is called directly instead of through activation, so the exception reaches the test.
    // The app scope has a valid object but was never activated and has no container to offer.
    EXPECT_THROW(session.Build(), std::logic_error);
}

}  // namespace
