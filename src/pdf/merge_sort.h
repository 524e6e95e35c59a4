#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Varnethert {

// Stable merge sort for comparators that are not strict weak orders, such as
// "same row when the centres lie within half a point, else by x". std::sort
// has undefined behaviour on those and may read outside the range; this sort
// only ever compares elements inside it, so any comparator is safe. The order
// of elements the comparator cannot rank consistently is simply what the
// merges yield. `less(a, b)` returns true when a must come before b.
template <typename RandomIt, typename Less>
void mergeSort(RandomIt first, RandomIt last, Less less)
{
    using Value = typename std::iterator_traits<RandomIt>::value_type;
    const std::ptrdiff_t count = last - first;
    if (count < 2)
        return;

    // Short runs by insertion: an element moves left only while it is
    // strictly before its neighbour, which keeps equal elements in order.
    constexpr std::ptrdiff_t kRun = 16;
    for (std::ptrdiff_t start = 0; start < count; start += kRun) {
        const std::ptrdiff_t end = std::min(start + kRun, count);
        for (std::ptrdiff_t i = start + 1; i < end; ++i) {
            std::ptrdiff_t j = i;
            while (j > start && less(first[j], first[j - 1])) {
                std::swap(first[j], first[j - 1]);
                --j;
            }
        }
    }
    if (count <= kRun)
        return;

    std::vector<Value> buffer;
    buffer.reserve(static_cast<std::size_t>(count));
    for (std::ptrdiff_t width = kRun; width < count; width *= 2) {
        for (std::ptrdiff_t left = 0; left + width < count; left += 2 * width) {
            const std::ptrdiff_t mid = left + width;
            const std::ptrdiff_t right = std::min(left + 2 * width, count);
            buffer.clear();
            std::ptrdiff_t a = left;
            std::ptrdiff_t b = mid;
            while (a < mid && b < right) {
                // Take from the right half only when it is strictly first.
                if (less(first[b], first[a]))
                    buffer.push_back(std::move(first[b++]));
                else
                    buffer.push_back(std::move(first[a++]));
            }
            while (a < mid)
                buffer.push_back(std::move(first[a++]));
            while (b < right)
                buffer.push_back(std::move(first[b++]));
            std::move(buffer.begin(), buffer.end(), first + left);
        }
    }
}

template <typename T, typename Less>
void mergeSort(std::vector<T>& items, Less less)
{
    mergeSort(items.begin(), items.end(), less);
}

} // namespace Varnethert
