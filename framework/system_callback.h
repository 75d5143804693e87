#pragma once

// Code the system calls into (window procedures, the Rich Edit control's stream callback) runs
// its work through ContainExceptions. A C++ exception must not reach the system's frames between
// the throw and the caller of the message loop: they cannot unwind it, and the process would end.
// The one message or call whose handling threw (in practice: memory ran out) is dropped, and the
// system is handed `dropped` as its result; the next message is handled as usual.
template <typename Result, typename Work>
Result ContainExceptions(Result dropped, Work&& work) noexcept {
  try {
    return work();
  } catch (...) {
    return dropped;
  }
}
