#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/BaseItemListLibrary.h"
#include "core/library/BaseLibData.h"
#include "core/library/BaseLibItem.h"
#include "core/library/BaseLibrariesData.h"
#include "core/library/BaseSingleDataLibrary.h"
#include "platform/json/FieldSerializer.h"

namespace vornhald::library::testing {

// A record that notes its PostLoad, so that tests see when and in which order it ran.
class TestLibItem : public BaseLibItem {
public:
    std::string name;
    bool postLoaded = false;

    void PostLoad() override { postLoaded = true; }
};
JSON_FIELDS_DERIVED(TestLibItem, BaseLibItem, name)

class OtherLibItem : public BaseLibItem {};
JSON_FIELDS_DERIVED(OtherLibItem, BaseLibItem)

class TestSingleData : public BaseLibData {
public:
    std::string value;
    bool postLoaded = false;

    void PostLoad() override { postLoaded = true; }
};
JSON_FIELDS(TestSingleData, value)

// A document with list members "items", "others" and a single-record member "single"; it has
// no member of any other name.
class TestDocument : public BaseLibrariesData {
public:
    std::optional<std::vector<TestLibItem>> items;
    std::optional<std::vector<OtherLibItem>> others;
    std::optional<TestSingleData> single;

    std::optional<LibraryMember> FindLibraryMember(std::string_view name) override {
        if (name == "items") return LibraryMember(items);
        if (name == "others") return LibraryMember(others);
        if (name == "single") return LibraryMember(single);
        return std::nullopt;
    }
};
JSON_FIELDS_DERIVED(TestDocument, BaseLibrariesData, items, others, single)

inline std::shared_ptr<TestDocument> ParseDocument(std::string_view text) {
    return std::make_shared<TestDocument>(json::FromJson<TestDocument>(text));
}

}  // namespace vornhald::library::testing
