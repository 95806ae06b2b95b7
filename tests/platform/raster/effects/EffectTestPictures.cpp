#include "EffectTestPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/graphics/pictures/PngCodec.h"
#include "support/TempDir.h"
#include "support/TestData.h"

namespace EffectTest {

OrvelGDI::CLtBitmap Ellipse(int w, int h, int inset, uint32_t colour)
{
    OrvelGDI::CLtBitmap bmp;
    bmp.Create(w, h, 32);
    const double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - inset, ry = h / 2.0 - inset;
    for (int y = 0; y < h; ++y) {
        uint8_t* p = bmp.GetRow(y);
        for (int x = 0; x < w; ++x, p += 4) {
            // 4 × 4 supersampling of the coverage.
            int hits = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i) {
                    const double dx = (x + (i + 0.5) / 4 - cx) / rx, dy = (y + (j + 0.5) / 4 - cy) / ry;
                    hits += dx * dx + dy * dy <= 1;
                }
            const uint32_t a = uint32_t(hits * 255 / 16);
            p[0] = uint8_t(((colour >> 16) & 0xFF) * a / 255);
            p[1] = uint8_t(((colour >> 8) & 0xFF) * a / 255);
            p[2] = uint8_t((colour & 0xFF) * a / 255);
            p[3] = uint8_t(a);
        }
    }
    bmp.SetPremultipliedFlag(true);
    return bmp;
}

int MaxDifference(const Kernel::CBaseBitmap& a, const Kernel::CBaseBitmap& b)
{
    if (a.Size() != b.Size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth() * 4; ++x)
            worst = std::max(worst, std::abs(int(a.GetRow(y)[x]) - int(b.GetRow(y)[x])));
    return worst;
}

std::string CompareGolden(const OrvelGDI::CLtBitmap& picture, const std::string& name, int tolerance)
{
    const std::filesystem::path path = vt::test::TestDataDir() / "effects" / (name + ".png");
    if (std::getenv("VT_UPDATE_GOLDEN")) {
        const std::string bytes = OrvelGDI::PngCodec::Write(picture);
        vt::test::WriteFileBytes(path, bytes);
        return {};
    }
    if (!std::filesystem::exists(path))
        return "missing golden " + path.string();
    const std::string bytes = vt::test::ReadFileBytes(path);
    const OrvelGDI::CLtBitmap golden = OrvelGDI::PngCodec::Read(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const int diff = MaxDifference(picture, golden);
    if (diff > tolerance)
        return name + ": differs from the golden picture by " + std::to_string(diff);
    return {};
}

} // namespace EffectTest
