#include "web/site/resources/MediaPlaceholderPictures.h"

#include "platform/graphics/pictures/CLtBitmap.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>

namespace {

struct PlaceholderRgb {
    uint8_t r, g, b;
};

constexpr PlaceholderRgb kPlaceholderWhite{255, 255, 255};
constexpr PlaceholderRgb kPlaceholderGrey{150, 150, 150};
constexpr PlaceholderRgb kPlaceholderDark{48, 48, 52};

// A small opaque canvas with the few shapes the placeholders are made of.
class PlaceholderCanvas {
public:
    PlaceholderCanvas(int width, int height, PlaceholderRgb ground) : m_width(width), m_height(height)
    {
        m_bitmap.Create(width, height, 24, OrvelGDI::CLtBitmap::kOrderRGB);
        Box(0, 0, width, height, ground);
    }

    // Pixels whose centre passes the test.
    void Shape(PlaceholderRgb colour, const std::function<bool(double, double)>& inside)
    {
        for (int y = 0; y < m_height; ++y) {
            uint8_t* row = m_bitmap.GetRow(y);
            for (int x = 0; x < m_width; ++x)
                if (inside(x + 0.5, y + 0.5)) {
                    row[3 * x] = colour.r;
                    row[3 * x + 1] = colour.g;
                    row[3 * x + 2] = colour.b;
                }
        }
    }
    void Box(int left, int top, int right, int bottom, PlaceholderRgb colour)
    {
        Shape(colour, [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; });
    }
    // A triangle pointing right: a play sign.
    void Play(double left, double top, double size, PlaceholderRgb colour)
    {
        Shape(colour, [=](double x, double y) {
            const double across = (x - left) / size;
            return across >= 0 && across <= 1 && std::abs(y - (top + size / 2)) <= (1 - across) * size / 2;
        });
    }
    // Part of a ring right of its centre (a sound wave), or all of it.
    void Ring(double cx, double cy, double inner, double outer, bool rightHalf, PlaceholderRgb colour)
    {
        Shape(colour, [=](double x, double y) {
            const double d = std::hypot(x - cx, y - cy);
            return d >= inner && d <= outer && (!rightHalf || x - cx >= std::abs(y - cy) * 0.6);
        });
    }
    void Speaker(double left, double top, double size, PlaceholderRgb colour)
    {
        Box(static_cast<int>(left), static_cast<int>(top + size * 0.35), static_cast<int>(left + size * 0.3),
            static_cast<int>(top + size * 0.65), colour);
        Shape(colour, [=](double x, double y) {
            const double along = (x - left - size * 0.25) / (size * 0.35);
            return along >= 0 && along <= 1 && std::abs(y - (top + size / 2)) <= (0.15 + along * 0.35) * size;
        });
    }
    // A player's control bar along the bottom.
    void Controls(PlaceholderRgb bar)
    {
        const int top = m_height - 12;
        Box(0, top, m_width, m_height, bar);
        Play(4, top + 2, 8, kPlaceholderWhite);
        Box(16, top + 5, m_width - 4, top + 7, kPlaceholderWhite);
    }
    // A globe in the top right corner: the media comes from an address.
    void Globe()
    {
        const double cx = m_width - 10, cy = 10;
        Ring(cx, cy, 5.5, 7.5, false, kPlaceholderWhite);
        Box(static_cast<int>(cx) - 7, static_cast<int>(cy), static_cast<int>(cx) + 7, static_cast<int>(cy) + 1,
            kPlaceholderWhite);
        Box(static_cast<int>(cx), static_cast<int>(cy) - 7, static_cast<int>(cx) + 1, static_cast<int>(cy) + 7,
            kPlaceholderWhite);
    }

    Kernel::CPtr<OrvelGDI::BitmapResource> Finish(const wchar_t* fileName)
    {
        Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
        if (!resource->CreateFromBitmap(m_bitmap, OrvelGDI::PictureFormat::kPNG))
            return {};
        resource->SetFileName(fileName);
        return resource;
    }

private:
    int m_width;
    int m_height;
    OrvelGDI::CLtBitmap m_bitmap;
};

enum PlaceholderSlot {
    kVideo1, kVideo2, kVideo3, kVideoInline, kVideoUrl,
    kSound1, kSound2, kSound3, kSoundInline, kSoundUrl,
    kFlash, kSlotCount
};

Kernel::CPtr<OrvelGDI::BitmapResource> Paint(int width, int height, PlaceholderRgb ground, const wchar_t* name,
                                              const std::function<void(PlaceholderCanvas&)>& draw)
{
    PlaceholderCanvas canvas(width, height, ground);
    draw(canvas);
    return canvas.Finish(name);
}

// The inline player: a play sign (video) or a speaker (sound) over a control bar.
Kernel::CPtr<OrvelGDI::BitmapResource> InlinePlayer(bool sound)
{
    const int height = sound ? 24 : 48;
    return Paint(64, height, sound ? kPlaceholderGrey : kPlaceholderDark, sound ? L"inline sound.png" : L"inline video.png",
                 [sound](PlaceholderCanvas& c) {
                     if (sound)
                         c.Speaker(50, 0, 12, kPlaceholderWhite);
                     else
                         c.Play(24, 8, 20, kPlaceholderWhite);
                     c.Controls(sound ? kPlaceholderDark : kPlaceholderGrey);
                 });
}

// Media from a web address: the sign with a globe.
Kernel::CPtr<OrvelGDI::BitmapResource> FromAddress(bool sound)
{
    return Paint(sound ? 48 : 64, 48, kPlaceholderDark, sound ? L"url sound.png" : L"VideoUrl.png",
                 [sound](PlaceholderCanvas& c) {
                     if (sound)
                         c.Speaker(4, 12, 28, kPlaceholderWhite);
                     else
                         c.Play(18, 12, 24, kPlaceholderWhite);
                     c.Globe();
                 });
}

Kernel::CPtr<OrvelGDI::BitmapResource> DrawPlaceholder(int slot)
{
    constexpr int kVideoWidth = 64, kVideoHeight = 48, kSoundSide = 48;
    constexpr PlaceholderRgb kBlack{0, 0, 0};
    switch (slot) {
    case kVideo1:
        return Paint(kVideoWidth, kVideoHeight, kPlaceholderDark, L"Video1.png",
                     [](PlaceholderCanvas& c) { c.Play(22, 10, 28, kPlaceholderWhite); });
    case kVideo2:
        // A strip of film.
        return Paint(kVideoWidth, kVideoHeight, kBlack, L"Video2.png", [](PlaceholderCanvas& c) {
            for (int x = 3; x < kVideoWidth; x += 10) {
                c.Box(x, 3, x + 5, 8, kPlaceholderWhite);
                c.Box(x, kVideoHeight - 8, x + 5, kVideoHeight - 3, kPlaceholderWhite);
            }
            c.Play(24, 14, 20, kPlaceholderWhite);
        });
    case kVideo3:
        // A screen on its stand.
        return Paint(kVideoWidth, kVideoHeight, kPlaceholderGrey, L"Video3.png", [](PlaceholderCanvas& c) {
            c.Box(4, 4, kVideoWidth - 4, kVideoHeight - 8, {30, 80, 160});
            c.Box(kVideoWidth / 2 - 8, kVideoHeight - 6, kVideoWidth / 2 + 8, kVideoHeight - 3, kPlaceholderDark);
            c.Play(25, 12, 18, kPlaceholderWhite);
        });
    case kVideoInline:
    case kSoundInline:
        return InlinePlayer(slot == kSoundInline);
    case kVideoUrl:
    case kSoundUrl:
        return FromAddress(slot == kSoundUrl);
    case kSound1:
    case kSound2:
    case kSound3: {
        // One, two or three waves from the speaker.
        static const wchar_t* const names[] = {L"sound1.png", L"sound2.png", L"sound3.png"};
        const int waves = slot - kSound1;
        return Paint(kSoundSide, kSoundSide, waves == 2 ? PlaceholderRgb{40, 110, 60} : kPlaceholderDark, names[waves],
                     [waves](PlaceholderCanvas& c) {
                         c.Speaker(6, 8, 32, kPlaceholderWhite);
                         for (int w = 0; w < waves; ++w)
                             c.Ring(24, 24, 8 + 7 * w, 10.5 + 7 * w, true, kPlaceholderWhite);
                     });
    }
    case kFlash:
        // A white "f" on red.
        return Paint(kVideoWidth, kVideoHeight, {200, 30, 30}, L"SWFInline.png", [](PlaceholderCanvas& c) {
            c.Box(28, 12, 34, 40, kPlaceholderWhite);
            c.Box(28, 10, 42, 15, kPlaceholderWhite);
            c.Box(22, 22, 40, 27, kPlaceholderWhite);
        });
    default:
        return {};
    }
}

// Drawn once each, whichever thread asks first.
Kernel::CPtr<OrvelGDI::BitmapResource> SharedPlaceholder(int slot)
{
    static std::array<Kernel::CPtr<OrvelGDI::BitmapResource>, kSlotCount> pictures;
    static std::array<std::once_flag, kSlotCount> drawn;
    std::call_once(drawn[static_cast<size_t>(slot)], [slot] { pictures[static_cast<size_t>(slot)] = DrawPlaceholder(slot); });
    return pictures[static_cast<size_t>(slot)];
}

// The slot of a display type: 0 to 2 the three pictures, 4 and 5 the inline
// player, 6 the address; -1 for none.
int PlaceholderSlotFor(int displayType, int first)
{
    switch (displayType) {
    case 0:
    case 1:
    case 2: return first + displayType;
    case 4:
    case 5: return first + 3;
    case 6: return first + 4;
    default: return -1;
    }
}

} // namespace

Kernel::CPtr<OrvelGDI::BitmapResource> GetVideoPlaceholderPicture(int displayType)
{
    const int slot = PlaceholderSlotFor(displayType, kVideo1);
    return slot < 0 ? Kernel::CPtr<OrvelGDI::BitmapResource>() : SharedPlaceholder(slot);
}

Kernel::CPtr<OrvelGDI::BitmapResource> GetSoundPlaceholderPicture(int displayType)
{
    const int slot = PlaceholderSlotFor(displayType, kSound1);
    return slot < 0 ? Kernel::CPtr<OrvelGDI::BitmapResource>() : SharedPlaceholder(slot);
}

Kernel::CPtr<OrvelGDI::BitmapResource> GetFlashPlaceholderPicture()
{
    return SharedPlaceholder(kFlash);
}
