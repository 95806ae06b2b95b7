// Resizing a 24-megapixel photo (6000 x 4000) to 1024 pixels wide, and
// decoding it from JPEG (or only its size), as placing a camera picture on a page does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CBitmapResampler.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"

using namespace OrvelGDI;

namespace {

// Smooth gradients with fine noise: photo-like detail for the filters and the encoder.
const CLtBitmap& Photo()
{
    static const CLtBitmap photo = [] {
        CLtBitmap bmp;
        bmp.Create(6000, 4000, 32);
        std::minstd_rand random(7);
        for (int32_t y = 0; y < bmp.GetHeight(); ++y) {
            uint8_t* p = bmp.GetRow(y);
            for (int32_t x = 0; x < bmp.GetWidth(); ++x, p += 4) {
                const int noise = int(random() % 24);
                p[0] = uint8_t((x / 24 + noise) & 0xFF);
                p[1] = uint8_t((y / 16 + noise) & 0xFF);
                p[2] = uint8_t(((x + y) / 40 + noise) & 0xFF);
                p[3] = 255;
            }
        }
        return bmp;
    }();
    return photo;
}

void BM_Resample24MPTo1024(benchmark::State& state)
{
    const auto method = ResampleMethod(state.range(0));
    const int threads = int(state.range(1));
    const bool linear = state.range(2) != 0;
    const CLtBitmap& photo = Photo();
    Kernel::CBaseBitmap out;
    const CBitmapResampler resampler(method, threads, linear);
    for (auto _ : state) {
        resampler.Resample(photo, 1024, 683, out);
        benchmark::DoNotOptimize(out.GetRow(0));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(photo.GetWidth()) * photo.GetHeight());
}
BENCHMARK(BM_Resample24MPTo1024)
    ->ArgNames({"method", "threads", "linear"})
    ->Args({int(ResampleMethod::kLanczos3), 1, 0})
    ->Args({int(ResampleMethod::kLanczos3), 0, 0})
    ->Args({int(ResampleMethod::kLanczos3), 0, 1})
    ->Args({int(ResampleMethod::kBicubic), 0, 0})
    ->Args({int(ResampleMethod::kBilinear), 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

std::span<const uint8_t> PhotoJpeg()
{
    static const std::string jpeg = PictureCodecs::Write(Photo(), PictureFormat::kJPEG, {90, false});
    return {reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()};
}

void BM_DecodeJpeg24MP(benchmark::State& state)
{
    const std::span<const uint8_t> bytes = PhotoJpeg();
    for (auto _ : state) {
        CLtBitmap bmp = PictureCodecs::Read(bytes);
        benchmark::DoNotOptimize(bmp.GetRow(0));
    }
}
BENCHMARK(BM_DecodeJpeg24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

// The size alone, from the header, as listing a folder of photos asks.
void BM_ReadSizeJpeg24MP(benchmark::State& state)
{
    const std::span<const uint8_t> bytes = PhotoJpeg();
    Kernel::PixelSize size;
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureCodecs::ReadSize(bytes, size));
}
BENCHMARK(BM_ReadSizeJpeg24MP)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// Premultiplied working format to straight colour, as every encoder starts.
void BM_ToStraight24MP(benchmark::State& state)
{
    const CLtBitmap& photo = Photo();
    Kernel::CBaseBitmap out;
    for (auto _ : state) {
        OrvelGDI::ConvertBitmap(photo, Kernel::kIterBGR32, out, false);
        benchmark::DoNotOptimize(out.GetRow(0));
    }
}
BENCHMARK(BM_ToStraight24MP)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
