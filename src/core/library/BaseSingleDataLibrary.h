/*
 * Holds one record of a loaded document. Loading and validation both reach it through RecordOf,
 * which throws when the member has another type or its optional is empty.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/library/BaseLibraryOf.h"
#include "core/library/LibraryMember.h"
#include "core/library/NotImplementedError.h"

namespace vornhald::library {

// A library whose member is one record object, held in the document as
// std::optional<TLibData>.
template <class TSelf, class TLibData>
class BaseSingleDataLibrary : public BaseLibraryOf<TSelf> {
public:
    using Member = std::optional<TLibData>;

    // The loaded record, null while the library is cleared.
    TLibData* Data() const { return data_.get(); }

    virtual bool TestDataIsValid(TLibData& data) {
        static_cast<void>(data);
        throw NotImplementedError();
    }

protected:
    explicit BaseSingleDataLibrary(std::string name) : BaseLibraryOf<TSelf>(std::move(name)) {}

    void PerformLoadRawData(const LibraryMember& member) override {
        // A throw from RecordOf leaves the previous data_ in place, while one from PostLoad comes
        // after the new record is already set.
        data_ = RecordOf(member);
        data_->PostLoad();
    }

    void PerformRawDataClear() override { data_.reset(); }

    bool PerformTestDataValidity(const LibraryMember& member) override {
        return TestDataIsValid(*RecordOf(member));
    }

private:
    static std::shared_ptr<TLibData> RecordOf(const LibraryMember& member) {
        auto record = member.Get<Member>();
        if (!record || !*record) throw std::runtime_error("invalid data type!");
        // The aliasing constructor points at the TLibData inside the optional but shares the
        // ownership of `record`, so data_ keeps the document alive if the member was taken with
        // OwnedBy.
        return std::shared_ptr<TLibData>(record, &**record);
    }

    std::shared_ptr<TLibData> data_;
};

}  // namespace vornhald::library
