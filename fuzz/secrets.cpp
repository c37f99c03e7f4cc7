// The secrets file: a JSON object of texts, or an error that names the file.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "core/config/Secrets.h"
#include "support/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::ScratchFolder() / "secrets.json";
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    try {
        const auto secrets = vornhald::config::Secrets::Read(file);
        if (secrets.Has("serverKey")) (void)secrets.Get("serverKey");
        (void)secrets.Get("missing key");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
