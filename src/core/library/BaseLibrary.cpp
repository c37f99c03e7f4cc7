/*
 * Fixes the order in which a library drops its old records, finds its member by name and hands it
 * to the subclass hooks for loading or testing.
 */
#include "core/library/BaseLibrary.h"

#include <stdexcept>
#include <utility>

#include "core/library/BaseLibrariesData.h"
#include "core/library/NotImplementedError.h"

namespace vornhald::library {

BaseLibrary::BaseLibrary(std::string name) : name_(std::move(name)) {}

void BaseLibrary::Load(const std::shared_ptr<BaseLibrariesData>& data) {
    // Checked before clearing, so a null document leaves the current records in place.
    if (!data) throw std::invalid_argument("data");
    OnClear();
    PerformRawDataClear();
    // Looked up only after clearing, so that a document without the member leaves us cleared.
    const LibraryMember member = FindMember(*data).OwnedBy(data);
    PerformLoadRawData(member);
    OnLoaded();
}

void BaseLibrary::Clear() {
    OnClear();
    PerformRawDataClear();
}

bool BaseLibrary::TestDataValidity(BaseLibrariesData& data) {
    if (!SupportsValidation()) return true;
    // A missing member throws here as well; false comes only from the subclass's own test.
    return PerformTestDataValidity(FindMember(data));
}

bool BaseLibrary::PerformTestDataValidity(const LibraryMember& member) {
    static_cast<void>(member);
    // Reached when a subclass reports SupportsValidation without overriding this test.
    throw NotImplementedError();
}

LibraryMember BaseLibrary::FindMember(BaseLibrariesData& data) const {
    auto member = data.FindLibraryMember(name_);
    if (!member) throw std::runtime_error("field '" + name_ + "' is not found in data!");
    return *member;
}

}  // namespace vornhald::library
