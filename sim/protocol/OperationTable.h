#pragma once

#include "protocol/QueryParameters.h"
#include "protocol/Reply.h"
#include "protocol/RequestContext.h"

#include <functional>
#include <map>
#include <string>

namespace bussim {

// An operation of a service: its reply to the request's parameters at a moment.
using Operation = std::function<Reply(const QueryParameters &, const RequestContext &)>;
// Operations by name, exactly as the request path spells them.
using OperationTable = std::map<std::string, Operation>;

} // namespace bussim
