#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "content/library/DocumentTestSupport.h"
#include "content/library/LibrariesData.h"
#include "platform/json/Value.h"

namespace kestrune::testing {

// The game library that the client ships with, as the plain copy in the streaming assets.
inline std::string SampleStreamingAsset(std::string_view name) {
    return ReadFileText(std::string(KESTRUNE_SOURCE_DIR) + "/data/StreamingAssets/" +
                        std::string(name));
}

inline std::string SampleDocumentText() { return SampleStreamingAsset("Library_en.txt"); }

// The shipped document changed by `edit` on its JSON tree, read back as a document.
template <class TEdit>
std::shared_ptr<LibrariesData> EditedSampleDocument(TEdit&& edit) {
    json::Value tree = json::Parse(SampleDocumentText());
    edit(tree);
    return LibrariesData::Parse(json::Dump(tree));
}

}  // namespace kestrune::testing
