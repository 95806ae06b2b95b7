#include "platform/common/OCSha256.h"

#include <sha2.h>

#include <fstream>

std::string OCSha256::OfBytes(std::string_view bytes)
{
    SHA2_CTX context;
    SHA256Init(&context);
    SHA256Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256End(&context, digest);
    return digest;
}

bool OCSha256::OfFile(const std::filesystem::path& file, std::string& checksum, std::uint64_t* size)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    SHA2_CTX context;
    SHA256Init(&context);
    char buffer[65536];
    std::uint64_t total = 0;
    while (in) {
        in.read(buffer, sizeof(buffer));
        const std::streamsize got = in.gcount();
        if (got > 0) {
            SHA256Update(&context, reinterpret_cast<const std::uint8_t*>(buffer), static_cast<size_t>(got));
            total += static_cast<std::uint64_t>(got);
        }
    }
    if (in.bad())
        return false;
    char digest[SHA256_DIGEST_STRING_LENGTH];
    SHA256End(&context, digest);
    checksum = digest;
    if (size)
        *size = total;
    return true;
}
