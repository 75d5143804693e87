// A program that crashes on purpose: a write through a null pointer, as a faulty test would make
// one. The test command must see it end at once with a failing exit code.
#include <cstdint>
#include <cstdio>

int main(int argc, char**) {
  std::puts("crasher: writing through a null pointer");
  std::fflush(stdout);
  // The address comes from the argument count, so the compiler cannot see that it is null and put
  // a trap instruction in its place.
  auto* target = reinterpret_cast<volatile int*>(static_cast<std::uintptr_t>(argc - 1));
  *target = 1;
  return 0;
}
