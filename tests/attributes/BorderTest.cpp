#include "attributes/Border.h"

#include "AttributeTestSupport.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/system/OCAppRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

// A one-colour picture (colour red-low).
Kernel::CPtr<OrvelGDI::BitmapResource> Picture(uint32_t colour)
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 4, 32));
    bitmap.Clear(colour, 255);
    Kernel::CPtr<OrvelGDI::BitmapResource> picture(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(picture->CreateFromBitmap(bitmap));
    return picture;
}

// Where a piece puts the corners of its square.
CRect Footprint(const Border::Piece& p)
{
    auto map = [&](double x, double y) {
        return CPoint{int32_t(std::lround(p.a * x + p.c * y + p.e)), int32_t(std::lround(p.b * x + p.d * y + p.f))};
    };
    const CPoint a = map(0, 0), b = map(p.size, p.size);
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

std::vector<Border::Piece> Corners(const std::vector<Border::Piece>& pieces)
{
    std::vector<Border::Piece> corners;
    for (const auto& p : pieces)
        if (p.corner)
            corners.push_back(p);
    return corners;
}

} // namespace

TEST(Border, InflateRectByAlignmentAndEdges)
{
    Border border;
    EXPECT_EQ(border.GetWidth(), 18000);
    EXPECT_EQ(border.GetAlignment(), Border::kOutside);
    EXPECT_FALSE(border.HasPictures());

    struct Case {
        int32_t width, alignment;
        uint32_t style;
        CRect given, grown;
    };
    const Case cases[] = {
        {18000, Border::kOutside, 0, {0, 0, 100, 100}, {-18000, -18000, 18100, 18100}},
        {10001, Border::kHalfOutside, 0, {0, 0, 100, 100}, {-5000, -5000, 5100, 5100}},
        {10001, Border::kInside, 0, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {1000, Border::kOutside, Border::kNoLeft, {0, 0, 100, 100}, {0, -1000, 1100, 1100}},
        {1000, Border::kOutside, Border::kNoTop | Border::kNoBottom, {0, 0, 100, 100}, {-1000, 0, 1100, 100}},
        // The other way round still grows.
        {1000, Border::kOutside, 0, {100, 100, 0, 0}, {1100, 1100, -1000, -1000}},
    };
    for (const Case& c : cases) {
        border.SetWidth(c.width);
        border.SetAlignment(c.alignment);
        border.SetStyle(c.style);
        CRect r = c.given;
        border.InflateRect(r, true);
        EXPECT_EQ(r, c.grown) << c.width << " " << c.alignment << " " << c.style;
        border.InflateRect(r, false);
        EXPECT_EQ(r, c.given);
    }
}

TEST(Border, TransformScalesOnlyScalableBorders)
{
    Border border;
    border.Transform(O2DLtScale(2, 3));
    EXPECT_EQ(border.GetWidth(), 18000);
    border.SetScalable(true);
    border.Transform(O2DLtScale(2, 3));
    EXPECT_EQ(border.GetWidth(), 54000);
    border.Transform(O2DLtScale(0.5, 0.25));
    EXPECT_EQ(border.GetWidth(), 27000);
}

TEST(Border, CopiesAndEquality)
{
    Border border;
    border.SetWidth(9000);
    border.SetStyle(Border::kCornerMirrored | Border::kNoTop);
    border.SetAlignment(Border::kInside);
    border.SetDrawnBeforeFill(true);
    auto side = Picture(0xFF0000FF);
    border.SetSidePicture(side.get());
    std::unique_ptr<Border> clone(border.Clone());
    EXPECT_TRUE(clone->IsEqual(border));
    ASSERT_NE(clone->GetSidePicture(), nullptr);
    EXPECT_NE(clone->GetSidePicture(), border.GetSidePicture());
    EXPECT_EQ(clone->GetCornerPicture(), nullptr);
    EXPECT_TRUE(clone->HasPictures());
    clone->SetSidePicture(nullptr);
    EXPECT_TRUE(clone->IsEqual(border)); // pictures are not compared
    clone->SetDesignWidth(90);
    EXPECT_FALSE(clone->IsEqual(border));
}

TEST(Border, ArchiveAndProperties)
{
    RegisterAttributeClasses();
    Border border;
    border.SetWidth(7000);
    border.SetStyle(Border::kSideEvenSpacing | Border::kNoRight);
    border.SetAlignment(Border::kHalfOutside);
    border.SetScalable(true);
    auto corner = Picture(0xFFFF0000);
    border.SetCornerPicture(corner.get());

    Border read;
    LoadRecord(read, StoreRecord(border));
    EXPECT_TRUE(read.IsEqual(border));
    ASSERT_NE(read.GetCornerPicture(), nullptr);
    EXPECT_EQ(read.GetCornerPicture()->GetResourceData(), border.GetCornerPicture()->GetResourceData());
    EXPECT_EQ(read.GetSidePicture(), nullptr);

    // Version 0 had one bit for both side edges and one for top and bottom.
    std::string v0 = Store([](CArchive& ar) {
        ar << int32_t(0) << uint32_t(5000) << uint32_t(0x40 | 0x10) << uint32_t(100) << std::wstring(L"a")
           << std::wstring(L"a") << uint16_t(0) << false << false << uint16_t(0) << uint16_t(0);
    });
    Border old;
    LoadRecord(old, v0);
    EXPECT_EQ(old.GetStyle(), uint32_t(0x40 | 0x100 | 0x10));

    Bag bag;
    border.GetProperties(bag.node);
    Border fromBag;
    fromBag.SetProperties(bag.node);
    EXPECT_TRUE(fromBag.IsEqual(border));
    EXPECT_NE(fromBag.GetCornerPicture(), nullptr);

    // The side name is left out when it equals the corner name, and comes
    // back from it when the bag loads defaults.
    Bag named(false, true);
    Border same(L"NoSuchDesign", 100);
    EXPECT_EQ(same.GetSideName(), L"NoSuchDesign");
    same.GetProperties(named.node);
    EXPECT_EQ(named.node->GetAttributeStr(L"sideName"), L"");
    Border sameRead;
    sameRead.SetProperties(named.node);
    EXPECT_EQ(sameRead.GetSideName(), L"NoSuchDesign");
    EXPECT_EQ(sameRead.GetWidth(), 100);

    // Without load defaults too: the written form must read back whole.
    Bag plain(false, false);
    same.GetProperties(plain.node);
    Border plainRead;
    plainRead.SetProperties(plain.node);
    EXPECT_EQ(plainRead.GetSideName(), L"NoSuchDesign");
    EXPECT_TRUE(plainRead.IsEqual(same));
}

TEST(Border, DesignsComeFromTheSettings)
{
    vt::test::TempDir dir;
    Border::SetBorderImagesDir(dir.Path());
    auto write = [&](const char* name, uint32_t colour) {
        vt::test::WriteFileBytes(dir / name, Picture(colour)->GetResourceData());
    };
    write("corner.png", 0xFF0000FF);
    write("side.png", 0xFFFF0000);
    auto& settings = OCAppRegistry::Instance();
    settings.Set(L"Borders", L"Flowers", L"corner.png, side.png, 80, 0x13");
    settings.Set(L"Borders", L"Escape", L"../corner.png, side.png, 80, 0");
    settings.Set(L"Borders", L"Broken", L"corner.png, side.png, eighty, 0");

    Border border(L"Flowers", 9000);
    EXPECT_EQ(border.GetDesignWidth(), 80);
    EXPECT_EQ(border.GetStyle(), uint32_t(0x13));
    ASSERT_NE(border.GetCornerPicture(), nullptr);
    ASSERT_NE(border.GetSidePicture(), nullptr);
    EXPECT_TRUE(border.HasPictures());

    // A picture outside the images folder is never read.
    Border escape;
    EXPECT_TRUE(escape.SetCornerDesign(L"Escape"));
    EXPECT_EQ(escape.GetCornerPicture(), nullptr);
    EXPECT_FALSE(escape.SetSideDesign(L"Broken"));
    EXPECT_FALSE(escape.SetSideDesign(L"Unknown"));
    EXPECT_EQ(escape.GetSideName(), L"Unknown");
    EXPECT_EQ(escape.GetSidePicture(), nullptr);
    Border::SetBorderImagesDir({});
}

TEST(Border, CornerPiecesFitTheirCorners)
{
    Border border;
    border.SetStyle(Border::kCornerMirrored);
    const CRect rect(0, 0, 100000, 50000);
    auto corners = Corners(border.LayoutAllPieces(rect));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(Footprint(corners[0]), CRect(0, 0, 18000, 18000));
    EXPECT_EQ(Footprint(corners[1]), CRect(82000, 0, 100000, 18000));
    EXPECT_EQ(corners[1].a, -1); // mirrored left to right
    EXPECT_EQ(corners[1].d, 1);
    EXPECT_EQ(Footprint(corners[2]), CRect(82000, 32000, 100000, 50000));
    EXPECT_EQ(Footprint(corners[3]), CRect(0, 32000, 18000, 50000));
    EXPECT_EQ(corners[3].d, -1); // mirrored top to bottom

    // Rotated corners land in the same squares.
    border.SetStyle(Border::kCornerRotated);
    corners = Corners(border.LayoutAllPieces(rect));
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(Footprint(corners[1]), CRect(82000, 0, 100000, 18000));
    EXPECT_EQ(Footprint(corners[2]), CRect(82000, 32000, 100000, 50000));
    EXPECT_EQ(Footprint(corners[3]), CRect(0, 32000, 18000, 50000));

    // Without the left edge neither left corner is drawn, and with the
    // width inside the top edge's pieces start at the rectangle's left.
    border.SetStyle(Border::kNoLeft | Border::kSideEvenSpacing);
    border.SetAlignment(Border::kInside);
    const auto pieces = border.LayoutAllPieces(rect);
    corners = Corners(pieces);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(Footprint(corners[0]), CRect(82000, 0, 100000, 18000));
    ASSERT_FALSE(pieces.empty());
    EXPECT_FALSE(pieces[0].corner);
    EXPECT_EQ(Footprint(pieces[0]).left, 0);
    EXPECT_EQ(Footprint(pieces[0]).top, 0);
}

TEST(Border, SidePiecesTileTheEdges)
{
    Border border;
    border.SetStyle(Border::kSideEvenSpacing | Border::kNoLeft | Border::kNoRight | Border::kNoBottom);
    border.SetAlignment(Border::kInside);
    border.SetWidth(10000);
    // Even spacing, 100000 long: 8 pieces, the 0 remainder spread over none.
    auto pieces = border.LayoutAllPieces(CRect(0, 0, 100000, 50000));
    ASSERT_EQ(pieces.size(), 10u); // the top edge reaches into both missing corners
    for (const auto& p : pieces) {
        const CRect f = Footprint(p);
        EXPECT_EQ(f.top, 0);
        EXPECT_EQ(f.Width(), 10000);
        EXPECT_GE(f.left, 0);
        EXPECT_LE(f.right, 100000);
    }
    // An edge shorter than three widths has one piece.
    border.SetStyle(Border::kSideEvenSpacing);
    border.SetAlignment(Border::kOutside);
    pieces = border.LayoutAllPieces(CRect(0, 0, 25000, 100000));
    int top = 0;
    for (const auto& p : pieces)
        top += !p.corner && Footprint(p).top == 0 && Footprint(p).Height() == 10000 && Footprint(p).Width() == 10000 &&
               Footprint(p).left == 10000;
    EXPECT_EQ(top, 1);
    // No piece of a side edge leaves the rectangle.
    border.SetStyle(Border::kSideRotated);
    for (const auto& p : border.LayoutAllPieces(CRect(0, 0, 200000, 90000))) {
        const CRect f = Footprint(p);
        EXPECT_TRUE(f.left >= 0 && f.top >= 0 && f.right <= 200000 && f.bottom <= 90000)
            << f.left << "," << f.top << "," << f.right << "," << f.bottom;
    }
}

TEST(Border, AbsurdLayoutsStayBounded)
{
    // A damaged design width or a hair-thin border on a huge rectangle would
    // otherwise ask for millions of pieces.
    Border border;
    border.SetWidth(1);
    border.SetDesignWidth(INT32_MIN);
    EXPECT_EQ(border.LayoutAllPieces(CRect(0, 0, 1000, 1000)).size(), 4u); // corners only
    border.SetStyle(Border::kSideEvenSpacing);
    EXPECT_EQ(border.LayoutAllPieces(CRect(0, 0, 2000000000, 2000000000)).size(), 4u);
    border.SetWidth(100);
    EXPECT_EQ(border.LayoutAllPieces(CRect(0, 0, 500000, 500000)).size(), 4u + 4u * 4998u);
}

TEST(Border, DrawsCornerAndSidePictures)
{
    Border border;
    border.SetStyle(Border::kSideEvenSpacing);
    auto corner = Picture(0xFFFF0000); // blue (red low)
    auto side = Picture(0xFF0000FF);   // red
    border.SetCornerPicture(corner.get());
    border.SetSidePicture(side.get());

    OrvelGDI::CAlphaBitmapRC rc(100, 50);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc.Clear(0xFFFFFFFF);
    border.Draw(rc, CRect(0, 0, 100000, 50000));
    EXPECT_EQ(rc.GetPixel(5, 5), 0xFF0000FFu);   // corner
    EXPECT_EQ(rc.GetPixel(94, 44), 0xFF0000FFu); // corner
    EXPECT_EQ(rc.GetPixel(45, 5), 0xFFFF0000u);  // a top piece (39334 to 57334)
    EXPECT_EQ(rc.GetPixel(37, 5), 0xFFFFFFFFu);  // the gap before it
    EXPECT_EQ(rc.GetPixel(50, 25), 0xFFFFFFFFu); // inside untouched

    border.SetWidth(0);
    OrvelGDI::CAlphaBitmapRC empty(10, 10);
    empty.Clear(0xFFFFFFFF);
    border.Draw(empty, CRect(0, 0, 10000, 10000));
    EXPECT_EQ(empty.GetPixel(1, 1), 0xFFFFFFFFu);
}
