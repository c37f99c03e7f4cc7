#pragma once

#include <string>
#include <vector>

#include "platform/json/Fields.h"

namespace vornhald::library {

// The list of the game library copies shipped per locale ("LibraryList.txt" in the streaming
// assets).
struct LibraryGetFileListResponseData {
    struct FileData {
        std::string locale;
        std::string fileName;
    };

    struct ResponseData {
        std::vector<FileData> files;
        // The locale whose copy is used when the player's locale has none.
        std::string localeDefault;
    };

    ResponseData response;
};

JSON_FIELDS(LibraryGetFileListResponseData::FileData, locale, fileName)
JSON_FIELDS(LibraryGetFileListResponseData::ResponseData, files, localeDefault)
JSON_FIELDS(LibraryGetFileListResponseData, response)

}  // namespace vornhald::library
