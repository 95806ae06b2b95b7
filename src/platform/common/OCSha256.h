#pragma once
// SHA-256 checksums in lower-case hexadecimal: the identity of published
// files' contents.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

class OCSha256 {
public:
    static std::string OfBytes(std::string_view bytes);
    // False when the file cannot be read; `size` gets its length.
    static bool OfFile(const std::filesystem::path& file, std::string& checksum, std::uint64_t* size = nullptr);
};
