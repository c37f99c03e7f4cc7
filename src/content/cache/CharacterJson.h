#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/cache/CharacterData.h"
#include "content/cache/ITextLoader.h"

namespace kestrune::caching {

// Loads a character's text record beside its picture: for the key "chars/hero/base.jpg" and
// the locale "jp" the file "chars/hero/base_jp.json", and when that cannot be had the English
// one, "chars/hero/base_en.json".
class CharacterJson : public ITextLoader {
public:
    static constexpr const char* DefaultLocale = "en";

    // Sets the layer's CharacterData and runs its completion action, also when no record could
    // be had (CharacterData then stays empty).
    void Load(const std::shared_ptr<FileCacheLayer>& layer, const std::string& locale) override;

    // The record in `bytes`; an unreadable one is logged (naming `address`) and gives none.
    static std::optional<CharacterData> Read(const std::string& bytes, std::string_view address);
};

}  // namespace kestrune::caching
