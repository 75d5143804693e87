// The binary's own operator new, which a FailingAllocations makes fail.
#include "tests/support/failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

// -1: every allocation succeeds.
int allocationsLeft = -1;
// Set back by the constructor only.
int refusals = 0;

}  // namespace

FailingAllocations::FailingAllocations(int allowed) {
  allocationsLeft = allowed;
  refusals = 0;
}

FailingAllocations::~FailingAllocations() { allocationsLeft = -1; }

bool FailingAllocations::Refused() const { return refusals > 0; }

void* operator new(std::size_t size) {
  // Zero stays zero, so every allocation after the allowance is refused too: with 2 allowed, the
  // third and all later ones throw.
  if (allocationsLeft == 0) {
    ++refusals;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  // malloc(0) may return null, which would pass for memory running out.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// Pairs with the malloc above.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
