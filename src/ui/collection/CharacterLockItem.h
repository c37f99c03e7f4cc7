#pragma once

#include "ui/collection/CollectionItem.h"

namespace kestrune::ui {

// The grid cell that only fills the last row; it has no tap.
class CharacterLockItem : public CollectionItem {
public:
    static void RegisterComponent();

    void Clear() override;
    std::string Id() const override { return ""; }
};

}  // namespace kestrune::ui
