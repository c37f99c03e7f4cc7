#pragma once

#include "content/library/TutorialObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kestrune {

class TutorialObjectController;

// Makes the object controller of a step's TutorialObject value. The tutorial controller, which
// holds the screens, windows and game services the controllers are built with, registers one
// maker per value.
class TutorialObjectControllerFactory {
public:
    using Maker = std::function<std::unique_ptr<TutorialObjectController>()>;

    void Register(TutorialObject obj, Maker maker);
    bool Has(TutorialObject obj) const;
    // Throws std::invalid_argument "unknown tutorial object: {0}" (its name, else its number)
    // for a value without a maker, None included.
    std::unique_ptr<TutorialObjectController> CreateController(TutorialObject obj) const;

    // The value's name, or its number when it has none.
    static std::string Name(TutorialObject obj);

private:
    std::map<TutorialObject, Maker> _makers;
};

}  // namespace kestrune
