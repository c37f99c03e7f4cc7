#pragma once

#include "core/logging/LogForm.h"
#include "platform/json/Fields.h"

namespace kestrune::debugging {

// The game's error record: the document also carries the application and request logs, the
// game version and the game library variant in use, all as they are when the record is sent.
class GameLogForm : public vornhald::debugging::logger::LogForm {
protected:
    // The logger's version as the build version, when there is one.
    ErrorDic GetErrorDic() const override;
    // The two in-memory logs, and the library variant of the game's request controller.
    TypeDic GetTypeDic() const override;
};

JSON_FIELDS_DERIVED(GameLogForm, vornhald::debugging::logger::LogForm)

}  // namespace kestrune::debugging
