/*
 * Produces courses as lists of grid indexes. An open course grows one crossing at a time through
 * nextStep() and is tried again when it gets stuck too early, while a loop is traced directly
 * around a rectangle.
 */
#include "city/RouteWalker.h"

#include <algorithm>

namespace bussim {

std::vector<int> RouteWalker::openCourse(int minLength, int maxLength) {
    std::vector<int> best;
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<int> course = walk(random_.between(minLength, maxLength));
        if (static_cast<int>(course.size()) >= minLength) {
            return course;
        }
        // Keeps the longest of the short courses, to return if all 40 tries fail.
        if (course.size() > best.size()) {
            best = std::move(course);
        }
    }
    return best;
}

std::vector<int> RouteWalker::walk(int length) {
    std::vector<bool> visited(static_cast<std::size_t>(grid_.size()), false);
    std::vector<int> course{random_.between(0, grid_.size() - 1)};
    visited[static_cast<std::size_t>(course.front())] = true;
    int previous = -1;
    while (static_cast<int>(course.size()) < length) {
        const int next = nextStep(course.back(), previous, visited);
        // Every neighbour is already visited, so the course ends here, shorter than asked.
        if (next < 0) {
            break;
        }
        previous = course.back();
        course.push_back(next);
        visited[static_cast<std::size_t>(next)] = true;
    }
    return course;
}

int RouteWalker::nextStep(int from, int previous, const std::vector<bool> &visited) {
    std::vector<int> free;
    for (int candidate : grid_.neighbours(from)) {
        if (!visited[static_cast<std::size_t>(candidate)]) {
            free.push_back(candidate);
        }
    }
    if (free.empty()) {
        return -1;
    }
    if (previous >= 0 && random_.chance(0.7)) {
        // Keep the heading: the crossing as far beyond `from` as `previous` is before it.
        const GridNode &a = grid_.node(previous);
        const GridNode &b = grid_.node(from);
        // From (2, 3) through (3, 3) this gives (4, 3). Off the grid it is -1, which is not in
        // free, so the random pick below takes over.
        const int straight = grid_.index(2 * b.column - a.column, 2 * b.row - a.row);
        if (std::find(free.begin(), free.end(), straight) != free.end()) {
            return straight;
        }
    }
    return random_.pick(free);
}

std::vector<int> RouteWalker::loop() {
    const int width = random_.between(3, 6);
    const int height = random_.between(3, 5);
    // Leaves room for the corner at left + width; this needs at least 7 columns, and likewise 6
    // rows for the height.
    const int left = random_.between(0, grid_.columns() - 1 - width);
    const int top = random_.between(0, grid_.rows() - 1 - height);
    std::vector<int> course;
    // Each side leaves its final corner to the next side, so no crossing repeats: 3 by 3 gives 12
    // crossings.
    for (int c = left; c < left + width; ++c) {
        course.push_back(grid_.index(c, top));
    }
    for (int r = top; r < top + height; ++r) {
        course.push_back(grid_.index(left + width, r));
    }
    for (int c = left + width; c > left; --c) {
        course.push_back(grid_.index(c, top + height));
    }
    for (int r = top + height; r > top; --r) {
        course.push_back(grid_.index(left, r));
    }
    return course;
}

} // namespace bussim
