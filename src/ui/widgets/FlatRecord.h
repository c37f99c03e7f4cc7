#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace kestrune::ui {

// A record inside a component's template, kept as flat keys: "<key>.<Field>" for each of its
// fields ("_dataRare.Back"). A record type lists its fields once, in a `Bind(FlatRecord&)`.
class FlatRecord {
public:
    FlatRecord(engine::Binder& binder, std::string_view key) : _binder(binder), _key(key) {}

    template <class T>
    FlatRecord& Field(std::string_view name, T& value) {
        _binder.Field(Key(name), value);
        return *this;
    }
    template <class T>
    FlatRecord& Asset(std::string_view name, std::shared_ptr<T>& asset) {
        _binder.Asset(Key(name), asset);
        return *this;
    }
    template <class T>
    FlatRecord& Reference(std::string_view name, engine::Ref<T>& ref) {
        _binder.Reference(Key(name), ref);
        return *this;
    }

    // Binds `record` under `key`.
    template <class Record>
    static void Bind(engine::Binder& binder, std::string_view key, Record& record) {
        FlatRecord flat(binder, key);
        record.Bind(flat);
    }

private:
    std::string Key(std::string_view name) const { return _key + "." + std::string(name); }

    engine::Binder& _binder;
    std::string _key;
};

}  // namespace kestrune::ui
