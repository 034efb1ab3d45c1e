#pragma once
// Counts every heap allocation of the process by replacing the global
// operator new, so a benchmark can report the allocations a steady frame makes
// (only differences of the count mean anything). Include it in exactly one
// file of a benchmark executable: the replacements are definitions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};

// Allocations per iteration since `before` (a value of allocations.load()).
inline double AllocationsPerIteration(long before, double iterations) {
  return static_cast<double>(allocations.load() - before) / iterations;
}
}  // namespace bench

// The replacement pairs malloc with free, which GCC cannot see through.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
