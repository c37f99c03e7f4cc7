#pragma once

namespace testsupport {

// Whether this build keeps the Debug facade's information and warning lines (VH_LOG_ENABLE):
// the shipped build leaves them out, a development build keeps them.
#ifdef VH_LOG_ENABLE
inline constexpr bool kFacadeLogLines = true;
#else
inline constexpr bool kFacadeLogLines = false;
#endif

// How many of one facade information or warning line a test expects: `count` where the build
// keeps them, none where it leaves them out.
constexpr int FacadeLines(int count) { return kFacadeLogLines ? count : 0; }

}  // namespace testsupport
