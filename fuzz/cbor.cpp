// CBOR bytes: the binary reader and the field reader over it. Whatever reads must write back to
// bytes that read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

#include "platform/json/Cbor.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/ParseError.h"
#include "platform/json/TypeError.h"
#include "support/FuzzInput.h"
#include "support/FuzzRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    json::Value document;
    try {
        document = json::FromCbor(bytes);
    } catch (const json::ParseError&) {
        // Refusing malformed bytes is a valid outcome, so the run ends without a failure.
        return 0;
    }
    const auto written = json::ToCbor(document);
    try {
        // CBOR can spell one value in several ways (23 is 17 or 18 17 in hex), so the second write
        // is compared with the first, not with the input.
        if (json::ToCbor(json::FromCbor(written)) != written) {
            fuzz::Fail("CBOR does not write back the same");
        }
    } catch (const json::ParseError& error) {
        fuzz::Fail(std::string("written CBOR does not read: ") + error.what());
    }
    (void)json::Dump(document);

    fuzz::FuzzRecord record;
    try {
        // The same bytes already parsed above, so the only refusal accepted here is a mismatch
        // with the record's types.
        record = json::FromCbor<fuzz::FuzzRecord>(bytes);
    } catch (const json::TypeError&) {
        return 0;
    }
    // The results are dropped: an exception fails this step, a changed value does not.
    try {
        (void)json::FromCbor<fuzz::FuzzRecord>(json::ToCbor(record));
        (void)json::FromJson<fuzz::FuzzRecord>(json::ToJson(record));
    } catch (const std::exception& error) {
        fuzz::Fail(std::string("a record's own bytes do not read: ") + error.what());
    }
    return 0;
}
