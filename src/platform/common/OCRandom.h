#pragma once
// Unpredictable bytes from the system's random source, for identifiers and
// temporary names.

#include <cstddef>

void OCFillRandom(unsigned char* bytes, std::size_t size);
