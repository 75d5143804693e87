#pragma once

// Allocation failure on demand. The test binaries that link failing_allocations.cpp replace the
// global operator new with one that throws std::bad_alloc, while a FailingAllocations lives, for
// every allocation after the first `allowed` ones. Memory running out is what can throw in this
// program, so this reaches every place where it could.
class FailingAllocations {
 public:
  explicit FailingAllocations(int allowed = 0);
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;

  // Whether an allocation was refused while this lived.
  bool Refused() const;
};
