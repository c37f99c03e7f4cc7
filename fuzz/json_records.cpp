// JSON text: the general parser and the field reader. Whatever reads must write back to text
// that reads again to the same thing.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/json/FieldSerializer.h"
#include "platform/json/ParseError.h"
#include "platform/json/TypeError.h"
#include "support/FuzzInput.h"
#include "support/FuzzRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    json::Value document;
    try {
        document = json::Parse(text);
    } catch (const json::ParseError&) {
        return 0;
    }
    // This runs outside any try, so dumped text that Parse rejects also ends the run, through the
    // escaping exception. Values are compared, not text, because the input's spacing need not
    // survive.
    if (json::Parse(json::Dump(document)) != document) fuzz::Fail("Dump does not parse back");
    (void)json::DumpPretty(document);

    fuzz::FuzzRecord record;
    try {
        record = json::FromJson<fuzz::FuzzRecord>(text);
    } catch (const json::TypeError&) {
        // Valid JSON of the wrong shape for the record is an accepted refusal.
        return 0;
    }
    const std::string written = json::ToJson(record);
    try {
        // Both sides come from the writer, so the input's own formatting cannot cause a mismatch.
        if (json::ToJson(json::FromJson<fuzz::FuzzRecord>(written)) != written) {
            fuzz::Fail("a record does not write back the same");
        }
    } catch (const std::exception& error) {
        // Any exception counts here, since the text came from ToJson and not from the fuzzer.
        fuzz::Fail(std::string("a record's own text does not read: ") + error.what());
    }
    return 0;
}
