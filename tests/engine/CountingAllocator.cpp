// Replaces the scalar new and delete with counting ones over malloc; the array and aligned forms
// stay the library's, which pair with their own deletes. A file of its own, so the compiler
// never sees a new and its delete together.
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> Allocated{0};

} // namespace

std::size_t testsupport::AllocatedBytes() {
    return Allocated;
}

void* operator new(std::size_t Size) {
    Allocated += Size;
    if (void* P = std::malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    Allocated += Size;
    return std::malloc(Size ? Size : 1);
}

void operator delete(void* P) noexcept {
    std::free(P);
}

void operator delete(void* P, std::size_t) noexcept {
    std::free(P);
}

void operator delete(void* P, const std::nothrow_t&) noexcept {
    std::free(P);
}
