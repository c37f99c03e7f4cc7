#include "platform/di/Container.h"

#include "platform/di/ContainerBuilder.h"
#include "platform/di/ResolveError.h"
#include "platform/di/TypeName.h"
#include "platform/di/detail/Registration.h"
#include "platform/engine/core/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace di {
namespace {

// The registrations being made right now, innermost last: for "needed by" and cycles.
std::vector<const detail::Registration*>& Making() {
    static std::vector<const detail::Registration*> stack;
    return stack;
}

class MakingFrame {
public:
    explicit MakingFrame(const detail::Registration& registration) {
        auto& stack = Making();
        if (std::find(stack.begin(), stack.end(), &registration) != stack.end()) {
            throw ResolveError(CyclePath(registration));
        }
        stack.push_back(&registration);
    }
    ~MakingFrame() { Making().pop_back(); }
    MakingFrame(const MakingFrame&) = delete;
    MakingFrame& operator=(const MakingFrame&) = delete;

private:
    static std::string CyclePath(const detail::Registration& again) {
        const auto& stack = Making();
        std::string path = "Circular dependency: ";
        auto first = std::find(stack.begin(), stack.end(), &again);
        for (auto it = first; it != stack.end(); ++it) {
            path += TypeName::Of(*(*it)->implementationType) + " -> ";
        }
        return path + TypeName::Of(*again.implementationType);
    }
};

std::string MissingMessage(const std::type_info& type) {
    std::string message = "Nothing is registered as " + TypeName::Of(type);
    const auto& stack = Making();
    if (!stack.empty())
        message += " (needed by " + TypeName::Of(*stack.back()->implementationType) + ")";
    return message;
}

template <class F>
void Logged(F&& step, const char* where) {
    try {
        step();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), where);
    }
}

}  // namespace

Container::Container(PassKey, std::shared_ptr<Container> parent) : parent_(std::move(parent)) {}

Container::~Container() { Dispose(); }

std::shared_ptr<Container> Container::CreateChild(
    const std::function<void(ContainerBuilder&)>& configure) {
    RequireAlive();
    ContainerBuilder builder;
    if (configure) configure(builder);
    return builder.Build(shared_from_this());
}

void Container::Adopt(std::vector<std::unique_ptr<detail::Registration>> registrations) {
    registrations_ = std::move(registrations);
    for (auto& registration : registrations_) {
        registration->owner = this;
        if (registration->services.empty() || registration->asSelf) {
            services_[std::type_index(*registration->implementationType)].push_back(
                {registration.get(), registration->selfCast});
        }
        for (const auto& service : registration->services) {
            services_[service.type].push_back({registration.get(), service.cast});
        }
    }
}

void Container::Start(engine::GameObject* root) {
    for (auto& registration : registrations_) {
        if (registration->find) registration->instance = registration->find(root);
    }
    for (auto& registration : registrations_) {
        if (registration->kind != detail::Registration::Kind::Component || !registration->inject) {
            continue;
        }
        MakingFrame frame(*registration);
        registration->inject(*this, registration->instance.get());
    }
    std::vector<std::pair<detail::Registration*, std::shared_ptr<void>>> entries;
    for (auto& registration : registrations_) {
        if (registration->entryPoint)
            entries.emplace_back(registration.get(), InstanceOf(*registration));
    }
    for (auto& [registration, object] : entries) {
        if (registration->initialize) registration->initialize(object.get());
    }
    for (auto& [registration, object] : entries) {
        if (registration->start) registration->start(object.get());
    }
    for (auto& [registration, object] : entries) {
        if (registration->startAsync) registration->startAsync(object.get(), *this);
    }
}

std::shared_ptr<void> Container::ResolveService(const std::type_info& type) {
    RequireAlive();
    const std::type_index key(type);
    for (Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        auto found = scope->services_.find(key);
        if (found == scope->services_.end() || found->second.empty()) continue;
        const ServiceRef& service = found->second.back();
        return service.cast(InstanceOf(*service.registration));
    }
    throw ResolveError(MissingMessage(type));
}

std::vector<std::shared_ptr<void>> Container::ResolveAllServices(const std::type_info& type) {
    RequireAlive();
    std::vector<Container*> chain;
    for (Container* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        chain.push_back(scope);
    }
    std::vector<std::shared_ptr<void>> all;
    const std::type_index key(type);
    for (auto scope = chain.rbegin(); scope != chain.rend(); ++scope) {
        auto found = (*scope)->services_.find(key);
        if (found == (*scope)->services_.end()) continue;
        for (const ServiceRef& service : found->second) {
            all.push_back(service.cast(InstanceOf(*service.registration)));
        }
    }
    return all;
}

std::shared_ptr<void> Container::InstanceOf(detail::Registration& registration) {
    if (registration.kind != detail::Registration::Kind::Constructed) return registration.instance;
    switch (registration.lifetime) {
        case Lifetime::Singleton: return registration.owner->Cached(registration);
        case Lifetime::Scoped: return Cached(registration);
        case Lifetime::Transient: return Create(registration);
    }
    return Create(registration);
}

std::shared_ptr<void> Container::Cached(detail::Registration& registration) {
    RequireAlive();
    auto found = instances_.find(&registration);
    if (found != instances_.end()) return found->second;
    std::shared_ptr<void> made = Create(registration);
    instances_.emplace(&registration, made);
    return made;
}

std::shared_ptr<void> Container::Create(detail::Registration& registration) {
    RequireAlive();
    MakingFrame frame(registration);
    std::shared_ptr<void> made = registration.construct(*this);
    if (registration.inject) registration.inject(*this, made.get());
    if (registration.dispose) made_.push_back({made, registration.dispose});
    return made;
}

void Container::RequireAlive() const {
    if (disposed_) throw std::logic_error("The dependency scope is disposed");
}

void Container::OnDispose(std::function<void()> action) {
    if (!action) return;
    if (disposed_) {
        Logged(action, "Scope dispose action");
        return;
    }
    disposeActions_.push_back(std::move(action));
}

void Container::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    std::vector<std::function<void()>> actions = std::move(disposeActions_);
    for (auto& action : actions) Logged(action, "Scope dispose action");
    std::vector<Made> made = std::move(made_);
    for (auto it = made.rbegin(); it != made.rend(); ++it) {
        Logged([&] { it->dispose(it->object.get()); }, "Scope dispose");
    }
    made.clear();
    instances_.clear();
    for (auto& registration : registrations_) registration->instance.reset();
}

}  // namespace di
