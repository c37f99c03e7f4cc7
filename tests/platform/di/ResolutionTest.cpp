/*
 * Covers how a container picks, shares and reports instances when a type is resolved. The tests
 * build a root scope, often add a child with CreateChild, and compare pointers to see which scope
 * owns an instance and how long it is reused. Missing and circular dependencies surface at
 * Resolve, not at Build, and their messages are compared word for word, including type names with
 * their namespaces.
 */
#include "DiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cycle {

// The forward declaration is enough for Egg, since Deps and shared_ptr parameters can name an
// incomplete type. The named namespace gives both types the readable names that the error message
// is compared with.
struct Chicken;
struct Egg {
    using Dependencies = di::Deps<Chicken>;
    explicit Egg(std::shared_ptr<Chicken>) {}
};
struct Chicken {
    using Dependencies = di::Deps<Egg>;
    explicit Chicken(std::shared_ptr<Egg>) {}
};

}  // namespace cycle

namespace {

using cycle::Chicken;
using cycle::Egg;
using di::ContainerBuilder;
using di::Lifetime;
using ditest::ConsoleLogger;
using ditest::Counter;
using ditest::DiTest;
using ditest::FileLogger;
using ditest::IClock;
using ditest::ILogger;
using ditest::Journal;
using ditest::Reporter;

class ResolutionTest : public DiTest {};

TEST_F(ResolutionTest, LifetimesWithinAScopeAndAcrossChildScopes) {
    struct Case {
        const char* name;
        Lifetime lifetime;
        bool sameInScope;
        bool sameInChild;  // the child's instance is the parent's
    };
    // Singletons are shared with child scopes, scoped services are shared only within one scope,
    // and transients are new at each call.
    const Case cases[] = {
        {"singleton", Lifetime::Singleton, true, true},
        {"scoped", Lifetime::Scoped, true, false},
        {"transient", Lifetime::Transient, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ContainerBuilder builder;
        builder.Register<Counter>(c.lifetime);
        auto root = builder.Build();
        auto child = root->CreateChild(nullptr);
        // Holding this pointer matters for the inequality cases: while it is alive, a new Counter
        // cannot be given the same address.
        const auto first = root->Resolve<Counter>();
        EXPECT_EQ(first == root->Resolve<Counter>(), c.sameInScope);
        const auto inChild = child->Resolve<Counter>();
        EXPECT_EQ(inChild == first, c.sameInChild);
        // Repeats the first check inside the child, where a scoped service must be stable even
        // though it differs from the parent's.
        EXPECT_EQ(inChild == child->Resolve<Counter>(), c.sameInScope);
    }
}

TEST_F(ResolutionTest, RebuiltChildMakesNewSessionServicesAndKeepsTheParents) {
    ContainerBuilder builder;
    builder.Register<ConsoleLogger>(Lifetime::Singleton).As<ILogger>();
    auto app = builder.Build();
    const auto configure = [](ContainerBuilder& b) { b.Register<Counter>(Lifetime::Singleton); };
    auto session = app->CreateChild(configure);
    // Both pointers outlive the disposed session, so the old Counter still occupies its address
    // and the inequality below cannot fail through reuse of memory.
    const auto counter = session->Resolve<Counter>();
    const auto logger = session->Resolve<ILogger>();
    session->Dispose();
    auto again = app->CreateChild(configure);
    EXPECT_NE(again->Resolve<Counter>(), counter);
    // The logger belongs to the app scope, which was not disposed, so the second session sees the
    // same one.
    EXPECT_EQ(again->Resolve<ILogger>(), logger);
}

TEST_F(ResolutionTest, InterfacesAndSelfResolveToTheSameInstance) {
    ContainerBuilder builder;
    // AsSelf is needed for the concrete lookup below, as the next test shows for a type registered
    // by interface alone.
    builder.Register<ConsoleLogger>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
    auto scope = builder.Build();
    const auto concrete = scope->Resolve<ConsoleLogger>();
    // The concrete pointer is cast first because each interface is a separate base subobject, and
    // its address may differ from that of the whole object.
    EXPECT_EQ(scope->Resolve<ILogger>().get(), static_cast<ILogger*>(concrete.get()));
    EXPECT_EQ(scope->Resolve<IClock>().get(), static_cast<IClock*>(concrete.get()));
}

TEST_F(ResolutionTest, RegisteredAsAnInterfaceOnlyIsNotResolvableAsItself) {
    ContainerBuilder builder;
    builder.Register<FileLogger>(Lifetime::Singleton).As<ILogger>();
    auto scope = builder.Build();
    EXPECT_EQ(scope->Resolve<ILogger>()->Name(), "file");
    EXPECT_THROW(scope->Resolve<FileLogger>(), di::ResolveError);
}

TEST_F(ResolutionTest, ConstructorGetsItsDependenciesAndCollectionsInRegistrationOrder) {
    ContainerBuilder appBuilder;
    appBuilder.Register<FileLogger>(Lifetime::Singleton).As<ILogger>();
    auto app = appBuilder.Build();
    auto session = app->CreateChild([](ContainerBuilder& b) {
        // Registers ILogger again in the child. For a single ILogger this hides the parent's
        // FileLogger, while the collection gathers both.
        b.Register<ConsoleLogger>(Lifetime::Singleton).As<ILogger>();
        b.Register<Reporter>(Lifetime::Transient);
    });
    const auto reporter = session->Resolve<Reporter>();
    // The nearest, latest registration wins a single resolution.
    EXPECT_EQ(reporter->main->Name(), "console");
    ASSERT_EQ(reporter->all.size(), 2u);
    EXPECT_EQ(reporter->all[0]->Name(), "file");  // the parent's first
    EXPECT_EQ(reporter->all[1]->Name(), "console");
    // The collection holds the same singleton that was injected on its own, not a second
    // ConsoleLogger.
    EXPECT_EQ(reporter->all[1], reporter->main);
    // Asking for a collection with no registrations gives an empty list, whereas a single Resolve
    // would throw.
    EXPECT_TRUE(session->ResolveAll<Counter>().empty());
}

TEST_F(ResolutionTest, MissingRegistrationNamesTheTypeAndWhatNeededIt) {
    ContainerBuilder builder;
    builder.Register<Reporter>(Lifetime::Singleton);
    // Build succeeds although Reporter's logger is missing, because a plain registration is not
    // created until it is resolved.
    auto scope = builder.Build();
    try {
        scope->Resolve<Reporter>();
        // FAIL records the failure and returns from the test, so it is reached only when Resolve
        // did not throw.
        FAIL() << "no error";
    } catch (const di::ResolveError& error) {
        EXPECT_STREQ(error.what(),
                     "Nothing is registered as ditest::ILogger (needed by ditest::Reporter)");
    }
    try {
        scope->Resolve<Counter>();
        FAIL() << "no error";
    } catch (const di::ResolveError& error) {
        // A direct request has no dependent type, so the message ends without the "needed by"
        // part.
        EXPECT_STREQ(error.what(), "Nothing is registered as ditest::Counter");
    }
}

TEST_F(ResolutionTest, CircularDependencyIsAnErrorNotAStackOverflow) {
    ContainerBuilder builder;
    builder.Register<Egg>(Lifetime::Singleton);
    builder.Register<Chicken>(Lifetime::Singleton);
    auto scope = builder.Build();
    try {
        scope->Resolve<Egg>();
        FAIL() << "no error";
    } catch (const di::ResolveError& error) {
        // The path starts at the requested type and ends where it recurs. Resolving Chicken first
        // would be expected to start the chain there instead.
        EXPECT_STREQ(error.what(),
                     "Circular dependency: cycle::Egg -> cycle::Chicken -> cycle::Egg");
    }
}

TEST_F(ResolutionTest, RegisteredInstanceIsServedAsGivenAndNotDisposed) {
    auto given = std::make_shared<ConsoleLogger>();
    // Discards the "ConsoleLogger made" entry, so that any entry found later must come from the
    // container.
    Journal().clear();
    {
        // The inner block ends the scope's life before the journal is checked. An empty journal
        // then shows that an instance supplied by the caller stays the caller's to dispose.
        ContainerBuilder builder;
        builder.RegisterInstance(given).As<ILogger>();
        auto scope = builder.Build();
        EXPECT_EQ(scope->Resolve<ILogger>().get(), static_cast<ILogger*>(given.get()));
    }
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ResolutionTest, DisposedScopeRefusesToResolve) {
    ContainerBuilder builder;
    builder.Register<Counter>(Lifetime::Singleton);
    auto scope = builder.Build();
    scope->Dispose();
    // Counter was never resolved, so the refusal depends on the scope's state and not on a
    // disposed instance.
    EXPECT_THROW(scope->Resolve<Counter>(), std::logic_error);
}

}  // namespace
