#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/library/BaseLibrariesData.h"
#include "core/library/BaseLibrary.h"
#include "platform/json/Value.h"

namespace vornhald::library {

// The game's list of libraries: creates every library once, in a fixed order, and loads,
// clears and tests them all in that order. TSelf needs a public default constructor.
template <class TSelf>
class BaseLibraryList {
public:
    BaseLibraryList(const BaseLibraryList&) = delete;
    BaseLibraryList& operator=(const BaseLibraryList&) = delete;
    virtual ~BaseLibraryList() = default;

    // The list, created with all its libraries on first access and kept for the process.
    static TSelf& Instance() {
        std::unique_ptr<TSelf>& slot = Slot();
        if (!slot) slot = Create();
        return *slot;
    }
    // Destroys the list and its libraries (if made), for the whole process: the next Instance()
    // makes new ones, and library objects of the same classes may be made apart meanwhile.
    static void ResetClassState() { std::unique_ptr<TSelf> old = std::move(Slot()); }

    void LoadData(const std::shared_ptr<BaseLibrariesData>& data) {
        for (auto& library : _items) library->Load(data);
    }

    void ClearData() {
        for (auto& library : _items) library->Clear();
    }

    // False at the first library whose member fails; the libraries after it are not tested.
    // `allowInvalidLibraries` does not relax anything yet.
    bool IsDataValid(BaseLibrariesData& data, bool allowInvalidLibraries) {
        static_cast<void>(allowInvalidLibraries);
        for (auto& library : _items) {
            if (!library->TestDataValidity(data)) return false;
        }
        return true;
    }

    // {"<name>":{},...} with one member per library, in creation order.
    const std::string& GetFilter() {
        if (!_filter) {
            json::Value filter = json::Value::object();
            for (const auto& library : _items) filter[library->Name()] = json::Value::object();
            _filter = json::Dump(filter);
        }
        return *_filter;
    }

protected:
    BaseLibraryList() = default;

    // One new object of each library class, in the fixed order.
    virtual std::vector<std::unique_ptr<BaseLibrary>> CreateLibraries() = 0;

private:
    static std::unique_ptr<TSelf>& Slot() {
        static std::unique_ptr<TSelf> instance;
        return instance;
    }

    static std::unique_ptr<TSelf> Create() {
        auto list = std::make_unique<TSelf>();
        BaseLibraryList& base = *list;
        base._items = base.CreateLibraries();
        return list;
    }

    std::vector<std::unique_ptr<BaseLibrary>> _items;
    std::optional<std::string> _filter;
};

}  // namespace vornhald::library
