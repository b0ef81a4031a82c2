/*
 * Replaces the global operator new and delete with versions that go through counted and uncounted,
 * which keep a running total and its high mark in two plain globals. A measurement reads
 * heapInUse, calls restartHeapPeak, runs the work, then subtracts the first reading from heapPeak.
 */
#include "heap_count.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The usable size, which malloc knows again at the delete, stands for each block.
size_t inUse = 0;
size_t peak = 0;

void* counted(size_t bytes) {
    // A request for zero bytes still takes one, since malloc(0) may return null, which would read
    // here as exhausted memory.
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    inUse += malloc_usable_size(block);
    peak = inUse > peak ? inUse : peak;
    return block;
}

void uncounted(void* block) {
    if (block != nullptr) {
        // The size is asked before the free, as the block may not be looked at afterwards.
        inUse -= malloc_usable_size(block);
        std::free(block);
    }
}

}  // namespace

size_t heapInUse() {
    return inUse;
}

size_t heapPeak() {
    return peak;
}

void restartHeapPeak() {
    peak = inUse;
}

void* operator new(size_t bytes) {
    return counted(bytes);
}
void* operator new[](size_t bytes) {
    return counted(bytes);
}
void* operator new(size_t bytes, const std::nothrow_t&) noexcept {
    try {
        return counted(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](size_t bytes, const std::nothrow_t& tag) noexcept {
    return operator new(bytes, tag);
}
void operator delete(void* block) noexcept {
    uncounted(block);
}
void operator delete[](void* block) noexcept {
    uncounted(block);
}
void operator delete(void* block, size_t) noexcept {
    uncounted(block);
}
void operator delete[](void* block, size_t) noexcept {
    uncounted(block);
}
