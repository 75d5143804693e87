#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Takes typed values off the front of a fuzzer's input. When the input runs out every further
// value is 0, so a short input is still a complete case.
struct FuzzInput {
  const std::uint8_t* data;
  std::size_t size;
};

// `width` little-endian bytes (1 to 8) as an unsigned number.
inline std::uint64_t TakeLittleEndian(FuzzInput& input, std::size_t width) {
  std::uint8_t bytes[8] = {};
  const std::size_t count = input.size < width ? input.size : width;
  std::memcpy(bytes, input.data, count);
  input.data += count;
  input.size -= count;
  std::uint64_t value = 0;
  for (std::size_t i = width; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

inline std::uint64_t TakeUint64(FuzzInput& input) { return TakeLittleEndian(input, 8); }

inline std::uint32_t TakeUint32(FuzzInput& input) {
  return static_cast<std::uint32_t>(TakeLittleEndian(input, 4));
}

inline std::int32_t TakeInt32(FuzzInput& input) {
  return static_cast<std::int32_t>(TakeUint32(input));
}

inline std::uint8_t TakeByte(FuzzInput& input) {
  if (input.size == 0) return 0;
  const std::uint8_t value = *input.data;
  ++input.data;
  --input.size;
  return value;
}

// A value in [0, bound], bound >= 0; small values keep their own meaning, so a seed can name them.
inline std::int64_t TakeInRange(FuzzInput& input, std::int64_t bound) {
  const std::uint64_t raw = TakeUint64(input);
  return static_cast<std::int64_t>(raw % (static_cast<std::uint64_t>(bound) + 1));
}

inline std::string TakeRest(FuzzInput& input) {
  std::string rest(reinterpret_cast<const char*>(input.data), input.size);
  input.data += input.size;
  input.size = 0;
  return rest;
}
