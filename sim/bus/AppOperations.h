#pragma once

#include "protocol/OperationTable.h"

#include <string>

namespace bussim {

// The application-level operations: version check, client registration, the
// festival label and the legal notice page.
class AppOperations {
public:
    static constexpr const char *kFestivalLabel = "Reravezuziz";
    static constexpr const char *kNewestEdition = "2.0.1";

    void addTo(OperationTable &table) const;

    static Reply versionInfo(const std::string &baseUrl);
    static Reply legalNotices();
};

} // namespace bussim
