#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace bussim {

// One page (numbered from 1) of a list; nothing past the end or for a page below 1.
class Paging {
public:
    template <typename T>
    static std::vector<T> page(const std::vector<T> &items, std::optional<long long> number, long long size) {
        // A page number above the item count is past the end, whatever the page size.
        if (!number || *number < 1 || size < 1 || *number > static_cast<long long>(items.size())) {
            return {};
        }
        const long long first = (*number - 1) * size;
        if (first >= static_cast<long long>(items.size())) {
            return {};
        }
        const long long last = std::min(first + size, static_cast<long long>(items.size()));
        return std::vector<T>(items.begin() + first, items.begin() + last);
    }
};

} // namespace bussim
