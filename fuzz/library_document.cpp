// The game library document (downloaded, then stored and read again at the next start): it
// reads, or fails with a parse or type error; what reads writes a copy that reads again.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "content/library/LibrariesData.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/ParseError.h"
#include "platform/json/TypeError.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::QuietLog(), true);
    (void)quiet;
    std::shared_ptr<kestrune::LibrariesData> document;
    try {
        document = kestrune::LibrariesData::Parse(fuzz::AsText(data, size));
    } catch (const json::ParseError&) {
        return 0;
    } catch (const json::TypeError&) {
        return 0;
    }
    for (const char* name : {"arena", "bank", "bundle", "char", "control", "locale", "shop"}) {
        (void)document->FindLibraryMember(name);
    }
    const std::string copy = json::ToJson(*document);
    try {
        if (json::ToJson(*kestrune::LibrariesData::Parse(copy)) != copy) {
            fuzz::Fail("the stored copy does not read back the same");
        }
    } catch (const std::exception& error) {
        fuzz::Fail(std::string("the stored copy does not read: ") + error.what());
    }
    return 0;
}
