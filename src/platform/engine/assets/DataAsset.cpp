/*
 * Creates data assets from JSON: the document's "type" selects a factory from a process-wide
 * table, and the new object takes over the document before binding its fields from it. Types must
 * be registered before their documents are created.
 */
#include "platform/engine/assets/DataAsset.h"

#include "platform/engine/core/Binder.h"

#include <map>

namespace engine {
namespace {

// A function-local static is built on first use, so registering from another static initializer
// works.
std::map<std::string, std::function<std::shared_ptr<DataAsset>()>, std::less<>>& Factories() {
    static std::map<std::string, std::function<std::shared_ptr<DataAsset>()>, std::less<>> table;
    return table;
}

}  // namespace

DataAsset::~DataAsset() = default;

void DataAsset::Bind(Binder& binder) { (void)binder; }

void DataAsset::RegisterFactory(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

std::shared_ptr<DataAsset> DataAsset::Create(json::Value data, std::string name,
                                             BindContext& context) {
    std::string typeName;
    if (data.is_object()) {
        if (const auto type = data.find("type"); type != data.end() && type->is_string()) {
            typeName = type->get<std::string>();
        }
    }
    // A missing or non-string "type" leaves the name empty, which normally matches no factory.
    const auto factory = Factories().find(typeName);
    std::shared_ptr<DataAsset> asset =
        factory != Factories().end() ? factory->second() : Object::Make<DataAsset>();
    asset->SetName(std::move(name));
    asset->typeName_ = std::move(typeName);
    asset->data_ = std::move(data);
    // Name, type and data are set before this, so an overriding Bind can use them.
    Binder reader = Binder::ForReading(asset->data_, context);
    asset->Bind(reader);
    return asset;
}

}  // namespace engine
