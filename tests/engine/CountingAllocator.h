// The program that links CountingAllocator.cpp counts the bytes it allocates with new.
#pragma once

#include <cstddef>

namespace testsupport {

// Bytes allocated by the scalar forms of new since the program started.
std::size_t AllocatedBytes();

} // namespace testsupport
