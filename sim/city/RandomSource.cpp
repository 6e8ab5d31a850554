/*
 * Derives ranges, fractions, chances and digits from one shared engine, so the order of calls
 * decides every later result.
 */
#include "city/RandomSource.h"

namespace bussim {

// An empty or single-value range returns low without using up a draw.
int RandomSource::between(int low, int high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint32_t>(high - low) + 1u;
    return low + static_cast<int>(engine_() % span);
}

double RandomSource::unit() {
    return static_cast<double>(engine_()) / 4294967296.0;
}

bool RandomSource::chance(double probability) {
    return unit() < probability;
}

std::string RandomSource::digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += static_cast<char>('0' + between(0, 9));
    }
    return text;
}

} // namespace bussim
