#pragma once
// AroundElements<T>: the neighbours of one grid cell, held in place: at most six cells (a hex
// cell's ring), no allocation. What the board rules ask for many times a move; copy it freely, and
// do not keep it past a change of the grid's cells.

#include <algorithm>
#include <array>
#include <cstddef>

namespace QvPuzzle {

template <class T>
class AroundElements {
public:
    static constexpr std::size_t kCapacity = 6;

    /// Appends `cell`; past kCapacity cells nothing more is kept.
    void push_back(T* cell) {
        if (m_count < kCapacity) m_cells[m_count++] = cell;
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    T* operator[](std::size_t index) const { return m_cells[index]; }
    T* const* begin() const { return m_cells.data(); }
    T* const* end() const { return m_cells.data() + m_count; }

    bool Contains(const T* cell) const { return std::find(begin(), end(), cell) != end(); }

private:
    std::array<T*, kCapacity> m_cells{};
    std::size_t m_count = 0;
};

}  // namespace QvPuzzle
