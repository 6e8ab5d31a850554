/*
 * Cuts the target at the first '#', then at the first '?', and percent-decodes only the path,
 * leaving the query text raw.
 */
#include "protocol/RequestTarget.h"

#include "protocol/PercentDecoding.h"

namespace bussim {

RequestTarget::RequestTarget(std::string_view target) {
    std::string_view withoutFragment = target.substr(0, target.find('#'));
    const std::size_t question = withoutFragment.find('?');
    path_ = PercentDecoding::decode(withoutFragment.substr(0, question));
    if (question != std::string_view::npos) {
        query_ = std::string(withoutFragment.substr(question + 1));
    }
}

} // namespace bussim
