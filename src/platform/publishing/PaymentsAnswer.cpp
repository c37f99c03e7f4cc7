#include "platform/publishing/PaymentsAnswer.h"

#include "platform/json/FieldSerializer.h"

namespace ostrelle {

PaymentsAnswer PaymentsAnswer::Read(std::string_view body) {
    return json::FromJson<PaymentsAnswer>(body);
}

}  // namespace ostrelle
