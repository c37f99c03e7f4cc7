// Input scripts (--play FILE): every line reads or fails with a parse error.
#include <cstddef>
#include <cstdint>

#include "platform/engine/input/InputScript.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto script = engine::InputScript::Parse(fuzz::AsText(data, size));
        for (const auto& action : script.actions()) (void)engine::InputScript::NameOf(action.kind);
    } catch (const engine::InputScript::ParseError&) {
    }
    return 0;
}
