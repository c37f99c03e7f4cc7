/*
 * Derives the address of a localized JSON record from a picture key, fetches it through the
 * layer's file cache and stores the parsed record in the layer. The first request carries a second
 * one, for the default locale, as its error action. Every ending that reaches these actions runs
 * the completion action, with or without a record.
 */
#include "content/cache/CharacterJson.h"

#include <functional>
#include <utility>

#include "content/cache/FileCache.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/KeyPath.h"
#include "platform/engine/core/Log.h"
#include "platform/json/JsonUtility.h"

namespace kestrune::caching {
namespace {

std::string AddressOf(std::string_view folder, std::string_view name, std::string_view locale) {
    std::string file(name);
    file += '_';
    file += locale;
    // The locale joins the name before the extension is set: "base" and "jp" become "base_jp",
    // then "base_jp.json" in the folder.
    return KeyPath::ChangeExtension(KeyPath::Combine(folder, file), ".json");
}

BytesAction ReadInto(std::shared_ptr<FileCacheLayer> layer, std::string address,
                     std::function<void()> completed) {
    // The action owns the layer, which keeps it alive until the bytes arrive.
    return [layer = std::move(layer), address = std::move(address),
            completed = std::move(completed)](std::string bytes) {
        // The record is stored before the completion runs, so the completion can read it. Bytes
        // that do not parse empty the record and complete as well; the fallback follows only a
        // failed fetch.
        layer->CharacterData = CharacterJson::Read(bytes, address);
        if (completed) completed();
    };
}

}  // namespace

void CharacterJson::Load(const std::shared_ptr<FileCacheLayer>& layer, const std::string& locale) {
    const std::string key = layer->Key();
    std::shared_ptr<FileCache> fileCache = layer->FileCache();
    std::function<void()> completed = layer->Completed();
    const std::string folder(KeyPath::GetDirectoryName(key));
    const std::string name(KeyPath::GetFileNameWithoutExtension(key));
    const std::string address = AddressOf(folder, name, locale);

    // Asked for even when `locale` is already the default one.
    auto fallback = [layer, fileCache, completed,
                     fallbackAddress = AddressOf(folder, name, DefaultLocale)] {
        // This is the last attempt, so its error action just completes and leaves CharacterData
        // untouched.
        fileCache->Get(fallbackAddress, ReadInto(layer, fallbackAddress, completed), [completed] {
            if (completed) completed();
        });
    };
    // When the file is already cached, the completion runs before this call returns.
    fileCache->Get(address, ReadInto(layer, address, completed), std::move(fallback));
}

std::optional<CharacterData> CharacterJson::Read(const std::string& bytes,
                                                 std::string_view address) {
    try {
        return json::JsonUtility::FromJson<CharacterData>(bytes);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(error.what()) + " URL: " + std::string(address));
        return std::nullopt;
    }
}

}  // namespace kestrune::caching
