#pragma once

// Input script pieces shared by the shop's and the quests' end-to-end cases.

namespace kestrune::e2e {

// The reward window of a purchase or a claim: the chest opened, its rewards skipped, the window
// gone; with several rewards the skip ends on their summary, which CloseTheSummary closes.
inline constexpr const char* TakeTheRewards = R"(
wait-active App/Canvas/ChestReward 30
click App/Canvas/ChestReward/ChestContent/ChestTapBtn 10
click App/Canvas/ChestReward/SkipBtn 10
wait 3
)";
inline constexpr const char* CloseTheSummary = R"(
click App/Canvas/ChestReward/AllRewardsContent/ContentHider 10
wait 3
)";

}  // namespace kestrune::e2e
