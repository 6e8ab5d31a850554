#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace bussim {

// Seeded randomness for the generator. Only the raw output of std::mt19937 is used
// (the standard fixes it), so a seed gives the same city with every standard library.
// Draws are made one statement at a time: the operands of `+` and the arguments of a
// call run in an order each compiler picks, so two draws in one expression would
// give each compiler its own city.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : engine_(seed) {}

    // A whole number in [low, high].
    int between(int low, int high);
    // A number in [0, 1).
    double unit();
    bool chance(double probability);
    template <typename T>
    const T &pick(const std::vector<T> &items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    template <typename T>
    void shuffle(std::vector<T> &items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(between(0, i))]);
        }
    }
    // `count` decimal digits.
    std::string digits(int count);

private:
    std::mt19937 engine_;
};

} // namespace bussim
