#include "platform/common/OCRandom.h"

#include <cerrno>
#include <random>
#include <sys/random.h>

void OCFillRandom(unsigned char* bytes, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::getrandom(bytes + got, size - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    if (got < size) { // no kernel source: still unique enough within one run
        static thread_local std::mt19937_64 engine{std::random_device{}()};
        for (; got < size; ++got)
            bytes[got] = static_cast<unsigned char>(engine());
    }
}
