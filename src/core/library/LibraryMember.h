#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace vornhald::library {

// One library's member of a document, as the document root hands it out by name: the address
// of the member field together with its type, so that a library can tell whether the member is
// of the shape it reads. A member taken for loading also shares ownership of its document, so
// that the records stay alive as long as a library refers to them.
class LibraryMember {
public:
    template <class T>
    explicit LibraryMember(T& member) : address_(&member), type_(&typeid(T)) {}

    // The same member, keeping `owner` (the document root) alive for as long as it is used.
    LibraryMember OwnedBy(std::shared_ptr<const void> owner) const {
        LibraryMember shared = *this;
        shared.owner_ = std::move(owner);
        return shared;
    }

    // The member as a `T`, or null when it is of another type. The pointer shares ownership of
    // the document when the member was taken with OwnedBy.
    template <class T>
    std::shared_ptr<T> Get() const {
        if (*type_ != typeid(T)) return nullptr;
        return std::shared_ptr<T>(owner_, static_cast<T*>(address_));
    }

private:
    void* address_;
    const std::type_info* type_;
    std::shared_ptr<const void> owner_;
};

}  // namespace vornhald::library
