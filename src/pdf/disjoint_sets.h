/*
 * Keeps sets as trees of parent links, where an index that is its own parent stands for its set.
 */
#pragma once

#include <cstddef>
#include <numeric>
#include <vector>

namespace Varnethert {

// Union-find over the indices 0..count-1.
class DisjointSets {
public:
    explicit DisjointSets(std::size_t count) : m_parent(count) { std::iota(m_parent.begin(), m_parent.end(), 0); }

    std::size_t root(std::size_t i)
    {
        while (m_parent[i] != i) {
            // Linking to the grandparent halves the path, so later lookups get shorter.
            m_parent[i] = m_parent[m_parent[i]];
            i = m_parent[i];
        }
        return i;
    }
    void join(std::size_t a, std::size_t b) { m_parent[root(a)] = root(b); }

private:
    std::vector<std::size_t> m_parent;
};

} // namespace Varnethert
