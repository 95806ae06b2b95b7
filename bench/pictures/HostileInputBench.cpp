// Hostile pictures at 1x, 10x and 100x their size: a text chunk the picture
// does not use, a progressive JPEG whose last scan repeats, and a PNG whose
// text chunk declares more than the file holds. Reading stays linear in the
// file, or the file is refused early.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <jpeglib.h>
#include <zlib.h>

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"

using namespace OrvelGDI;

namespace {

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

void PutBE32(std::string& s, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        s += char(v >> (8 * i));
}

std::string Chunk(const char* type, const std::string& data, uint32_t declared)
{
    std::string s;
    PutBE32(s, declared);
    const std::string body = std::string(type, 4) + data;
    s += body;
    PutBE32(s, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    return s;
}

// A 64 x 64 PNG with a text chunk of `textBytes` put after its header.
std::string PngWithText(size_t textBytes, uint32_t declared = 0)
{
    CLtBitmap bmp;
    bmp.Create(64, 64, 32);
    const std::string png = PictureCodecs::Write(bmp, PictureFormat::kPNG);
    const std::string text = "Comment" + std::string(1, '\0') + std::string(textBytes, 'x');
    return png.substr(0, 33) + Chunk("tEXt", text, declared ? declared : uint32_t(text.size())) + png.substr(33);
}

// A progressive 256 x 256 JPEG whose last scan is repeated `repeats` times.
std::string JpegWithRepeatedScans(int repeats)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = cinfo.image_height = 256;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::string row(256 * 3, '\0');
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256 * 3; ++x)
            row[size_t(x)] = char((x * 7 + y * 3) & 0xFF);
        JSAMPROW r = reinterpret_cast<JSAMPROW>(row.data());
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string jpeg(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    const size_t last = jpeg.rfind("\xFF\xDA");
    const std::string scan = jpeg.substr(last, jpeg.size() - 2 - last);
    std::string out = jpeg.substr(0, jpeg.size() - 2);
    for (int i = 0; i < repeats; ++i)
        out += scan;
    return out + "\xFF\xD9";
}

void Read(benchmark::State& state, const std::string& file)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(PictureCodecs::Read(Bytes(file)));
        } catch (const CPictureException&) {
        }
    }
    state.counters["file_kB"] = double(file.size()) / 1024;
}

// 100 kB, 1 MB and 10 MB of text the picture does not use.
void BM_PngUnusedText(benchmark::State& state) { Read(state, PngWithText(size_t(state.range(0)) << 10)); }
BENCHMARK(BM_PngUnusedText)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A 51-byte-sized file whose text chunk declares 2^31 - 1 bytes: refused at once.
void BM_PngDeclaredHugeText(benchmark::State& state) { Read(state, PngWithText(0, 0x7FFFFFFF)); }
BENCHMARK(BM_PngDeclaredHugeText)->Unit(benchmark::kMicrosecond);

// 50, 500 and 5,000 repeats of a scan (a refinement pass over the whole picture each).
void BM_JpegRepeatedScans(benchmark::State& state) { Read(state, JpegWithRepeatedScans(int(state.range(0)))); }
BENCHMARK(BM_JpegRepeatedScans)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
