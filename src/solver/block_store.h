#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace quillmar::solver {

// A growing array kept in blocks of a fixed size. Growing never copies what is stored (a
// doubling vector holds its old and its new buffer at once, up to three times what it
// stores), so the memory it holds is its size rounded up to a whole block, and the search can
// ask before each new block whether the memory budget allows it.
template<typename T, int blockBits = 12>
class BlockStore
{
public:
    static constexpr std::size_t blockSize = std::size_t {1} << blockBits;
    static constexpr std::size_t blockBytes = blockSize * sizeof(T);

    [[nodiscard]] std::size_t size() const { return m_size; }
    [[nodiscard]] bool empty() const { return m_size == 0; }
    // Whether one more element starts a block of its own.
    [[nodiscard]] bool needsBlock() const { return m_size % blockSize == 0; }
    // The blocks in use, whole: the same figure for the same size whatever was stored before
    // (the store keeps one spare block, see clear()).
    [[nodiscard]] std::size_t bytesUsed() const
    {
        return (m_size + blockSize - 1) / blockSize * blockBytes;
    }

    T &operator[](std::size_t i) { return m_blocks[i >> blockBits][i & (blockSize - 1)]; }
    const T &operator[](std::size_t i) const
    {
        return m_blocks[i >> blockBits][i & (blockSize - 1)];
    }
    T &back() { return (*this)[m_size - 1]; }

    void push_back(const T &value)
    {
        if (m_size == m_blocks.size() * blockSize)
            m_blocks.emplace_back(new T[blockSize]);
        (*this)[m_size++] = value;
    }
    void pop_back() { --m_size; }

    // Empties the store and gives back every block but the first, so that what one search
    // held is not carried into the next.
    void clear()
    {
        m_size = 0;
        if (m_blocks.size() > 1)
            m_blocks.resize(1);
    }

private:
    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
};

} // namespace quillmar::solver
