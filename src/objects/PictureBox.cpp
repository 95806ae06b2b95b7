#include "objects/PictureBox.h"

#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

namespace {

constexpr COLORREF kLine = 0x6D6D6D;
constexpr COLORREF kFill = 0xFFFFFF;
constexpr double kNameHeight = 8000; // 8 points

} // namespace

void PictureBox::Draw(CRenderContext& rc, const CRect& rect, const std::wstring& name)
{
    const double width = std::max(1.0, std::floor(rc.OneLogicalPixel()));
    CRect r = rect.Normalized();
    r.DeflateRect(kInset, kInset);
    const int32_t half = static_cast<int32_t>(width / 2);
    r.DeflateRect(half, half);
    rc.PushPen(CGDIPen(CRGBColour(kLine), width));
    rc.PushBrush(CGDIBrush(CRGBColour(kFill)));
    rc.Rectangle(r.left, r.top, r.right, r.bottom);
    const O2DDblPoint diagonals[] = {{double(r.left), double(r.top)},
                                     {double(r.right), double(r.bottom)},
                                     {double(r.right), double(r.top)},
                                     {double(r.left), double(r.bottom)}};
    const size_t counts[] = {2, 2};
    rc.PolyPolyline(diagonals, counts, 2);
    rc.PopBrush();
    if (!name.empty()) {
        rc.PushBrush(CGDIBrush(CRGBColour(kLine)));
        rc.DrawStringCentred(CGDIFont(L"Sans", kNameHeight), O2DDblRect(r), name);
        rc.PopBrush();
    }
    rc.PopPen();
}
