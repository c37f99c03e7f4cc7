#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "core/library/BaseLibraryOf.h"
#include "core/library/LibraryMember.h"

namespace vornhald::library {

// A library whose member is a list of records, held in the document as
// std::optional<std::vector<TLibItem>>. The library refers to the document's list itself, never
// to a copy.
template <class TSelf, class TLibItem>
class BaseItemListLibrary : public BaseLibraryOf<TSelf> {
public:
    // How a document holds this library's member.
    using Member = std::optional<std::vector<TLibItem>>;

    // The records in document order; none while the library is cleared.
    virtual std::span<TLibItem> EnumerateItems() {
        if (!_items) return {};
        return {_items->data(), _items->size()};
    }

    // The record with `id`, or null. The first call after a load indexes the records and fails
    // when two of them share an id; the index is kept, so later calls answer with the later of
    // the two.
    virtual TLibItem* GetItem(std::int32_t id) {
        if (!_items) return nullptr;
        if (!_itemsById) IndexItems();
        const auto found = _itemsById->find(id);
        return found == _itemsById->end() ? nullptr : found->second;
    }

    // The record with `id` as GetItem finds it, sharing ownership of its document: it stays valid
    // after the library has moved on to another document. Null when there is no such record.
    std::shared_ptr<TLibItem> GetSharedItem(std::int32_t id) {
        TLibItem* item = GetItem(id);
        if (item == nullptr) return nullptr;
        return std::shared_ptr<TLibItem>(_items, item);
    }

    // True only if every record is valid; every record is tested, so that each invalid one
    // gets reported.
    virtual bool TestItemsAreValid(std::vector<TLibItem>& items) {
        bool valid = true;
        for (auto& item : items) valid = TestItemIsValid(item) && valid;
        return valid;
    }

    virtual bool TestItemIsValid(TLibItem& item) {
        static_cast<void>(item);
        return true;
    }

    std::int32_t ItemCount() const {
        return _items ? static_cast<std::int32_t>(_items->size()) : 0;
    }

protected:
    BaseItemListLibrary(std::string name, bool sortedById)
        : BaseLibraryOf<TSelf>(std::move(name)), _sortedById(sortedById) {}

    void PerformLoadRawData(const LibraryMember& member) override {
        _items = ListOf(member, "data is not List of LibItem!");
        if (_sortedById) {
            std::stable_sort(_items->begin(), _items->end(), [](const auto& a, const auto& b) {
                return BaseLibItem::CompareById(a, b) < 0;
            });
        }
        for (auto& item : *_items) item.PostLoad();
    }

    void PerformRawDataClear() override {
        _items.reset();
        _itemsById.reset();
    }

    bool SupportsValidation() const override { return false; }

    bool PerformTestDataValidity(const LibraryMember& member) override {
        return TestItemsAreValid(*ListOf(member, "data is not List of LibItem!!"));
    }

private:
    static std::shared_ptr<std::vector<TLibItem>> ListOf(const LibraryMember& member,
                                                         const char* error) {
        auto list = member.Get<Member>();
        if (!list || !*list) throw std::runtime_error(error);
        return std::shared_ptr<std::vector<TLibItem>>(list, &**list);
    }

    void IndexItems() {
        auto& byId = _itemsById.emplace();
        for (auto& item : *_items) byId[item.id] = &item;
        if (byId.size() < _items->size()) {
            throw std::runtime_error("Duplicate item id detected in library '" + this->Name() +
                                     "'");
        }
    }

    std::shared_ptr<std::vector<TLibItem>> _items;
    std::optional<std::unordered_map<std::int32_t, TLibItem*>> _itemsById;
    bool _sortedById;
};

}  // namespace vornhald::library
