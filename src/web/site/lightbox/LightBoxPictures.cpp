#include "web/site/lightbox/LightBoxPictures.h"

#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace LightBoxPictures {

namespace {

constexpr const wchar_t* kPieceNames[kBorderPieces] = {L"n", L"ne", L"nw", L"s", L"se", L"sw", L"e", L"w"};
constexpr const wchar_t* kButtonNames[kButtons] = {L"next", L"next_over", L"prev", L"prev_over", L"close",
                                                   L"close_over", L"play", L"play_over", L"pause", L"pause_over"};
constexpr int kButtonSide = 24;

// An installed picture, embedded so that the document keeps it; null when
// there is no such file or it is not a picture.
Kernel::CPtr<OrvelGDI::BitmapResource> LoadInstalled(const std::filesystem::path& file)
{
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return {};
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    return resource->Load(file, true) ? resource : Kernel::CPtr<OrvelGDI::BitmapResource>();
}

// A 32-bit picture filled by `shade(x, y)` (ARGB).
template <class Shade>
Kernel::CPtr<OrvelGDI::BitmapResource> Draw(int width, int height, Shade shade)
{
    OrvelGDI::CLtBitmap bitmap;
    if (!bitmap.Create(width, height, 32))
        return {};
    for (int y = 0; y < height; ++y) {
        uint8_t* row = bitmap.GetRow(y);
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = shade(x, y);
            row[4 * x + 0] = static_cast<uint8_t>(argb);
            row[4 * x + 1] = static_cast<uint8_t>(argb >> 8);
            row[4 * x + 2] = static_cast<uint8_t>(argb >> 16);
            row[4 * x + 3] = static_cast<uint8_t>(argb >> 24);
        }
    }
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    if (!resource->CreateFromBitmap(bitmap))
        return {};
    return resource;
}

} // namespace

std::wstring BorderFileName(int piece, int borderType)
{
    if (piece < 0 || piece >= kBorderPieces || borderType < 0 || borderType >= kBorderTypes)
        return {};
    return std::wstring(L"lightbox_") + kPieceNames[piece] + L"_" + std::to_wstring(borderType) + L".png";
}

std::wstring ButtonFileName(int button, int buttonColour)
{
    if (button < 0 || button >= kButtons || buttonColour < 0 || buttonColour >= kButtonColours)
        return {};
    // Play and pause look the same in every colour.
    if (button >= 6)
        return std::wstring(L"lightbox_") + kButtonNames[button] + L".png";
    return std::wstring(L"lightbox_") + kButtonNames[button] + L"_" + std::to_wstring(buttonColour) + L".png";
}

std::filesystem::path GetLightBoxFolder()
{
    const std::filesystem::path data = OCAppPaths::GetDataFolder();
    return data.empty() ? std::filesystem::path() : data / "gallery" / "VTLightBox" / "";
}

std::filesystem::path BorderFilePath(int piece, int borderType)
{
    const std::wstring name = BorderFileName(piece, borderType);
    const std::filesystem::path folder = GetLightBoxFolder();
    if (name.empty() || folder.empty())
        return {};
    return folder / ("Border_" + std::to_string(borderType)) / OCToPath(name);
}

std::filesystem::path ButtonFilePath(int button, int buttonColour)
{
    const std::wstring name = ButtonFileName(button, buttonColour);
    const std::filesystem::path folder = GetLightBoxFolder();
    if (name.empty() || folder.empty())
        return {};
    // Play and pause look alike in every colour.
    if (button >= 6)
        return folder / OCToPath(name);
    return folder / ("Button_" + std::to_string(buttonColour)) / OCToPath(name);
}

Kernel::CPtr<OrvelGDI::BitmapResource> MakeBorderPiece(int piece, int borderType)
{
    if (BorderFileName(piece, borderType).empty())
        return {};
    if (auto installed = LoadInstalled(BorderFilePath(piece, borderType)))
        return installed;
    // Styles widen from a hairline to a broad soft edge; corners are square
    // pieces, edges one pixel long to repeat.
    const int width = 2 + 2 * borderType;
    const bool corner = piece == 1 || piece == 2 || piece == 4 || piece == 5;
    const bool horizontal = piece == 0 || piece == 3;
    const int w = corner || !horizontal ? width : 1;
    const int h = corner || horizontal ? width : 1;
    const uint32_t grey = 0x30 + 0x10 * static_cast<uint32_t>(borderType % 4);
    return Draw(w, h, [&](int x, int y) {
        // Darker towards the picture, lighter outwards.
        const bool outwardFromTop = piece == 0 || piece == 1 || piece == 2;
        const int depth = horizontal || corner ? (outwardFromTop ? h - 1 - y : y) : (piece == 7 ? w - 1 - x : x);
        const uint32_t alpha = 255 - static_cast<uint32_t>(depth * 128 / std::max(1, width));
        return (alpha << 24) | (grey << 16) | (grey << 8) | grey;
    });
}

Kernel::CPtr<OrvelGDI::BitmapResource> MakeButton(int button, int buttonColour)
{
    if (ButtonFileName(button, buttonColour).empty())
        return {};
    if (auto installed = LoadInstalled(ButtonFilePath(button, buttonColour)))
        return installed;
    static constexpr uint32_t kFaces[kButtonColours] = {0x202020, 0xF0F0F0, 0x808080};
    const bool over = button % 2 == 1;
    const uint32_t face = button >= 6 ? 0xFFFFFF : kFaces[buttonColour];
    const uint32_t ground = over ? 0xC0000000u : 0x80000000u;
    const int kind = button / 2;  // 0 next, 1 prev, 2 close, 3 play, 4 pause
    const double c = (kButtonSide - 1) / 2.0;
    return Draw(kButtonSide, kButtonSide, [&](int x, int y) {
        const double dx = x - c, dy = y - c;
        if (dx * dx + dy * dy > c * c)
            return 0u;
        bool mark = false;
        switch (kind) {
        case 0:
        case 3: mark = dx > -5 && dx < 6 && std::abs(dy) < (6 - dx) * 0.6; break;
        case 1: mark = dx < 5 && dx > -6 && std::abs(dy) < (6 + dx) * 0.6; break;
        case 2: mark = std::abs(std::abs(dx) - std::abs(dy)) < 1.5 && std::abs(dx) < 6; break;
        default: mark = std::abs(dy) < 6 && (std::abs(dx - 3) < 1.6 || std::abs(dx + 3) < 1.6); break;
        }
        return mark ? 0xFF000000u | face : ground;
    });
}

} // namespace LightBoxPictures
