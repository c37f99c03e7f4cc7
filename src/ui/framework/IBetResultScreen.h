#pragma once

#include "server/responses/ResponseDrop.h"

#include <string>
#include <vector>

namespace kestrune::ui {

// What the screens manager hands the battle result page before it switches to it.
class IBetResultScreen {
public:
    virtual ~IBetResultScreen() = default;
    virtual void Preload(const std::string& battleId, const std::vector<ResponseDrop>& drops) = 0;
};

}  // namespace kestrune::ui
