#pragma once

#include <memory>
#include <string>

#include "core/library/LibraryMember.h"

namespace vornhald::library {

class BaseLibrariesData;

// A named, process-wide library: takes its member out of a loaded document (the member whose
// name equals Name), keeps it as typed records and can test a document's member before the
// document is accepted. Structural problems of a document raise std::runtime_error.
class BaseLibrary {
public:
    BaseLibrary(const BaseLibrary&) = delete;
    BaseLibrary& operator=(const BaseLibrary&) = delete;
    virtual ~BaseLibrary() = default;

    const std::string& Name() const { return name_; }

    // Clears, then takes over the member of `data`. The library shares ownership of the
    // document while it refers to it. A document without the member leaves the library cleared.
    void Load(const std::shared_ptr<BaseLibrariesData>& data);
    void Clear();
    // Tests the member of `data` without loading it; libraries that do not validate pass at once.
    bool TestDataValidity(BaseLibrariesData& data);

protected:
    explicit BaseLibrary(std::string name);

    virtual void PerformLoadRawData(const LibraryMember& member) = 0;
    // Runs after every load: derived views are built here.
    virtual void OnLoaded() {}
    // Runs before every load and every clear: derived views are dropped here.
    virtual void OnClear() {}
    virtual void PerformRawDataClear() = 0;
    virtual bool SupportsValidation() const { return false; }
    virtual bool PerformTestDataValidity(const LibraryMember& member);

private:
    LibraryMember FindMember(BaseLibrariesData& data) const;

    std::string name_;
};

}  // namespace vornhald::library
