#pragma once

#include <string>
#include <utility>

namespace kestrune::ui {

// The debug labels of one animation's tweens, numbered in the order they are made:
// "UiDropAnimation.Show (1)", "UiDropAnimation.Show (2)", ...
class RewardAnimLabels {
public:
    explicit RewardAnimLabels(std::string base) : _base(std::move(base)) {}

    std::string Next() { return _base + " (" + std::to_string(++_step) + ")"; }

private:
    std::string _base;
    int _step = 0;
};

}  // namespace kestrune::ui
