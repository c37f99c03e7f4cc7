#pragma once

#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class BindContext;
class Binder;

// A data asset: a JSON document shipped as an asset. A document whose "type" names a
// registered type becomes that subclass, which binds its fields (values, and other assets of
// the same bundle by name) in Bind, as components do:
//
//     class AudioDatabase : public engine::DataAsset {
//         void Bind(engine::Binder& b) override { b.Assets("_audioClips", audioClips_); }
//     };
//     engine::DataAsset::RegisterType<AudioDatabase>("AudioDatabase");
//
// Any other document stays a plain DataAsset with its JSON in data().
class DataAsset : public Object {
public:
    DataAsset() = default;
    ~DataAsset() override;

    const json::Value& data() const { return data_; }
    // The "type" of the document; empty for none.
    const std::string& typeName() const { return typeName_; }

    // T must be default-constructible. Registering a name again replaces it.
    template <class T>
    static void RegisterType(std::string typeName);

    // Made by the asset loaders. Throws BindError when the fields of a registered type do not
    // read (naming the asset and field).
    static std::shared_ptr<DataAsset> Create(json::Value data, std::string name,
                                             BindContext& context);

protected:
    virtual void Bind(Binder& binder);

private:
    using Factory = std::function<std::shared_ptr<DataAsset>()>;
    static void RegisterFactory(std::string typeName, Factory factory);

    json::Value data_;
    std::string typeName_;
};

template <class T>
void DataAsset::RegisterType(std::string typeName) {
    static_assert(std::is_base_of_v<DataAsset, T>, "RegisterType needs a DataAsset type");
    RegisterFactory(std::move(typeName), [] { return Object::Make<T>(); });
}

}  // namespace engine
