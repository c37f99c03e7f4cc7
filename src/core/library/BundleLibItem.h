#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "core/library/BundleLibItemFile.h"
#include "platform/json/Fields.h"

namespace vornhald::library {

// One asset bundle of the "bundle" library.
class BundleLibItem : public BaseLibItem {
public:
    // The asset variant whose files are preferred; set at start-up, before the first document
    // is loaded.
    static inline std::string PREFERRED_ASSET_VARIANT;

    std::string title;
    BundleLibItemFile file;
    // Files of the same bundle built for particular asset variants.
    std::vector<BundleLibItemFile> variant;
    // The CRC as a number, parsed from the chosen file by PostLoad.
    std::uint32_t crc = 0;
    bool inBuild = false;
    // Work mark of the bundle-embedding utility; not part of the document.
    bool isMarked = false;

    // The file to use: the preferred variant's file when a preferred variant is set and the
    // bundle has variants (the empty record when none of them matches, and then the search is
    // repeated on the next call), else `file`. The choice is kept once made.
    const BundleLibItemFile& bundleFile();

    const std::vector<std::string>& GetDependencies();
    // The dependencies that begin with `filter`, in order.
    std::vector<std::string> GetDependencies(std::string_view filter);
    // The last path segment of the chosen file's `binary`, without its extension.
    const std::string& GetFileNameFromUrl();

    // Fixes the file choice and takes `crc` from it. Raises std::runtime_error when the file's
    // CRC text is not a hexadecimal number of at most 32 bits.
    void PostLoad() override;

private:
    BundleLibItemFile _file;
    std::string _fileName;
};

JSON_FIELDS_DERIVED(BundleLibItem, BaseLibItem, title, file, variant, crc, inBuild)

}  // namespace vornhald::library
