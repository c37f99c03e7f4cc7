#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// A KTX 2.0 file of one RGBA8 level, as our tools write them: pixel i is (i, 2, 3, 255), the level
// zlib-compressed when asked, with a "KTXorientation" entry unless `orientation` is empty.
std::string MakeKtx(std::uint32_t width, std::uint32_t height, const std::string& orientation,
                    bool zlib = false, std::uint32_t format = 37);

}  // namespace testsupport
