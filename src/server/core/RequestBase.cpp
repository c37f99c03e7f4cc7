/*
 * Collects a request's query arguments and form fields in the order they are added. Form fields go
 * to two places: the form that is sent and the list that is signed.
 */
#include "server/core/RequestBase.h"

#include <algorithm>
#include <stdexcept>

namespace vornhald::server {
namespace {

bool Contains(const RequestBase::Arguments& arguments, std::string_view key) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [key](const auto& argument) { return argument.first == key; });
}

}  // namespace

RequestBase::RequestBase(std::string method, bool includeLogDetails, bool needLog)
    : _method(std::move(method)), _needLog(needLog), _includeLogDetails(includeLogDetails) {}

RequestBase::~RequestBase() = default;

void RequestBase::AddArgument(std::string key, std::string value) {
    // Checked before anything is stored, so a refused duplicate leaves the arguments unchanged.
    if (Contains(_args, key)) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                    key);
    }
    _args.emplace_back(std::move(key), std::move(value));
}

bool RequestBase::HasArgument(std::string_view key) const { return Contains(_args, key); }

void RequestBase::AddWWWArgument(std::string key, std::string value) {
    // Copies here because the next line moves both strings. Adding "a"="1" and then "a"="2" sends
    // both fields, while _wwwArgs keeps only "1".
    if (!Contains(_wwwArgs, key)) _wwwArgs.emplace_back(key, value);
    _wwwFormData.AddField(std::move(key), std::move(value));
}

void RequestBase::AddBinaryData(std::string fieldName, std::string contents, std::string fileName,
                                std::string mimeType) {
    // Bypasses _wwwArgs, which keeps the part out of the signature.
    _wwwFormData.AddBinaryData(std::move(fieldName), std::move(contents), std::move(fileName),
                               std::move(mimeType));
}

}  // namespace vornhald::server
