// An allocator for large tables read at random places: blocks of a few megabytes and more are
// asked for on huge pages, where a lookup misses the TLB far less often and filling the table
// takes hundreds of page faults instead of thousands. Smaller blocks come from operator new.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace platform {

template <typename T> struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U> HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t N) {
        const std::size_t Bytes = N * sizeof(T);
        if (Bytes < HugePage) return static_cast<T*>(::operator new(Bytes));
        // aligned_alloc wants a multiple of the alignment.
        void* Block = std::aligned_alloc(HugePage, (Bytes + HugePage - 1) / HugePage * HugePage);
        if (Block == nullptr) throw std::bad_alloc();
        ::madvise(Block, Bytes, MADV_HUGEPAGE); // only advice: normal pages when refused
        return static_cast<T*>(Block);
    }
    void deallocate(T* Block, std::size_t N) noexcept {
        if (N * sizeof(T) < HugePage)
            ::operator delete(Block);
        else
            std::free(Block);
    }

    template <typename U> bool operator==(const HugePageAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t HugePage = std::size_t{2} << 20;
};

} // namespace platform
