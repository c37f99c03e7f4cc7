#pragma once

#include "ui/rewards/UiDropSmallBaseAnim.h"

#include <string>

namespace engine {
class Text;
}

namespace kestrune::ui {

// The small summary item of an amount.
//
// Template fields: those of the base, "_count".
class UiDropSmallAnimation : public UiDropSmallBaseAnim {
public:
    static void RegisterComponent();

    void SetCount(const std::string& count);

    void Bind(engine::Binder& binder) override;

private:
    engine::Ref<engine::Text> _count;
};

}  // namespace kestrune::ui
