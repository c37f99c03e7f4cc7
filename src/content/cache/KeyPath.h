#pragma once

#include <string>
#include <string_view>

namespace kestrune::caching {

// Path rules applied to content keys and addresses ("chars/hero/base.jpg?v=3"). Keys use "/"
// only; a query part is plain text to these rules, so an extension runs to the end of the key.
class KeyPath {
public:
    // `path` joined with `name` by "/" (none added when `path` ends with one); a `name` that
    // begins with "/" stands alone, as does anything joined to an empty `path`.
    static std::string Combine(std::string_view path, std::string_view name);
    // Everything from the last "." after the last "/" is replaced by `extension` (".ktx2");
    // without such a ".", `extension` is appended.
    static std::string ChangeExtension(std::string_view key, std::string_view extension);
    // The text after the last "/".
    static std::string_view GetFileName(std::string_view key);
    // The file name up to its last ".".
    static std::string_view GetFileNameWithoutExtension(std::string_view key);
    // The text before the last "/"; empty when there is none.
    static std::string_view GetDirectoryName(std::string_view key);
};

}  // namespace kestrune::caching
