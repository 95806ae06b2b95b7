#include "ArchiveRoundTrip.h"
#include "support/golden/GoldenImage.h"

#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace OrvelGDI;

namespace {

CWarpMesh Arched(const CRect& box)
{
    CWarpMesh mesh;
    EXPECT_TRUE(mesh.Create(1, 1, box));
    EXPECT_TRUE(mesh.SetFromO2DEnvelopeStyle(O2DEnvelopeStyle::kArchUp));
    return mesh;
}

double DistanceToPolyline(O2DDblPoint p, const std::vector<O2DDblPoint>& line)
{
    double best = INFINITY;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const O2DDblPoint a = line[i], b = line[i + 1];
        const double lx = b.x - a.x, ly = b.y - a.y, len2 = lx * lx + ly * ly;
        const double t = len2 > 0 ? std::clamp(((p.x - a.x) * lx + (p.y - a.y) * ly) / len2, 0.0, 1.0) : 0;
        best = std::min(best, std::hypot(p.x - a.x - t * lx, p.y - a.y - t * ly));
    }
    return best;
}

// 100 x 100 device pixels over 100000 x 100000 units, cleared white.
std::unique_ptr<CAlphaBitmapRC> MakeWarpRC()
{
    return vt::test::MakeWhiteRC(100, 100);
}

bool Inked(CAlphaBitmapRC& rc, int x, int y)
{
    return (rc.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
}

} // namespace

TEST(WarpMesh, CreatesGridsAndMapsPoints)
{
    CWarpMesh mesh;
    EXPECT_TRUE(mesh.IsEmpty());
    EXPECT_EQ(mesh.ApplyTo(O2DDblPoint{5, 7}), (O2DDblPoint{5, 7}));
    for (auto [rows, columns] : {std::pair{0, 1}, {1, 0}, {65, 1}})
        EXPECT_FALSE(mesh.Create(rows, columns, CRect(0, 0, 10, 10))) << rows << "x" << columns;
    // A box given right to left is normalised.
    ASSERT_TRUE(mesh.Create(3, 2, CRect(1000, 0, 0, 2000)));
    EXPECT_EQ(mesh.GetSrcBBox(), O2DDblRect(0, 0, 1000, 2000));
    EXPECT_TRUE(mesh.IsIdentity());
    EXPECT_EQ(mesh.ApplyTo(O2DDblPoint{250, 1500}), (O2DDblPoint{250, 1500}));
    EXPECT_FALSE(mesh.SetFromO2DEnvelopeStyle(0));
    EXPECT_TRUE(mesh.IsIdentity());

    const CWarpMesh arched = Arched(CRect(0, 0, 1000, 1000));
    EXPECT_FALSE(arched.IsIdentity());
    // The corners stay, the top edge bows upward.
    EXPECT_EQ(arched.ApplyTo(O2DDblPoint{0, 0}), (O2DDblPoint{0, 0}));
    EXPECT_LT(arched.ApplyTo(O2DDblPoint{500, 0}).y, -100);
    // Moving the box carries the warp with it.
    CWarpMesh moved = arched;
    moved.SetSrcBBox(CRect(5000, 5000, 6000, 6000));
    const O2DDblPoint a = arched.ApplyTo(O2DDblPoint{300, 700}), b = moved.ApplyTo(O2DDblPoint{5300, 5700});
    EXPECT_NEAR(b.x - 5000, a.x, 1e-9);
    EXPECT_NEAR(b.y - 5000, a.y, 1e-9);
    EXPECT_NE(moved, arched);
}

TEST(WarpMesh, PolylinesFollowTheWarpedCurveWithinThePrecision)
{
    const CWarpMesh mesh = Arched(CRect(0, 0, 100000, 50000));
    const std::vector<O2DDblPoint> square{{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}};
    for (double precision : {10.0, 500.0}) {
        std::vector<O2DDblPoint> out = mesh.ApplyTo(square, true, precision);
        ASSERT_GT(out.size(), 8u);
        EXPECT_NE(out.back(), out.front());
        out.push_back(out.front());
        // Every point of the exactly warped outline lies near the answer.
        for (int i = 0; i <= 400; ++i) {
            const double t = i / 400.0;
            const O2DDblPoint edges[4] = {{t * 100000, 0}, {100000, t * 50000}, {t * 100000, 50000}, {0, t * 50000}};
            for (const O2DDblPoint& e : edges)
                ASSERT_LE(DistanceToPolyline(mesh.ApplyTo(e), out), precision * 1.01) << precision << " at " << t;
        }
    }
    // An identity mesh hands the points back unchanged; an open line keeps its end.
    CWarpMesh flat;
    flat.Create(2, 2, CRect(0, 0, 10, 10));
    EXPECT_EQ(flat.ApplyTo(square, true, 1), square);
    const auto open = mesh.ApplyTo({{0, 0}, {100000, 0}}, false, 10);
    EXPECT_EQ(open.back(), (O2DDblPoint{100000, 0}));
}

TEST(WarpMesh, ArchiveAndPropertiesRoundTrip)
{
    CWarpMesh mesh = Arched(CRect(-10, 20, 3000, 4000));
    mesh.SetBitmapWarp(true);
    mesh.GetNet().InsertColumn(0, 0.25);
    mesh.GetNet().InvalidateBBox();

    CWarpMesh back;
    vt::test::ArchiveRoundTrip(mesh, back);
    EXPECT_EQ(back, mesh);

    OCClassProperty node(L"mesh");
    ASSERT_TRUE(mesh.GetProperties(&node));
    CWarpMesh read;
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(read, mesh);

    // A bag without the net or with a bad box is refused and leaves the mesh alone.
    node.RemoveChild(node.GetChild(L"Net"));
    EXPECT_FALSE(read.SetProperties(&node));
    EXPECT_EQ(read, mesh);
}

TEST(WarpMesh, RenderContextBendsShapesUntilThePop)
{
    auto rc = MakeWarpRC();
    const CWarpMesh mesh = Arched(CRect(10000, 40000, 90000, 90000));
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    rc->PushMesh(&mesh);
    EXPECT_NE(rc->GetTopMesh(), nullptr);
    rc->Rectangle(10000, 40000, 90000, 90000);
    // The top edge rose in the middle and stayed at the corners.
    EXPECT_TRUE(Inked(*rc, 50, 33));
    EXPECT_FALSE(Inked(*rc, 12, 37));
    EXPECT_TRUE(Inked(*rc, 12, 42));

    // An empty mesh stops the warp until its pop.
    rc->PushMesh(nullptr);
    EXPECT_EQ(rc->GetTopMesh(), nullptr);
    rc->Rectangle(10000, 0, 90000, 10000);
    rc->PopMesh();
    EXPECT_FALSE(Inked(*rc, 50, 11));
    EXPECT_TRUE(Inked(*rc, 50, 9));
    rc->PopMesh();
    EXPECT_THROW(rc->PopMesh(), std::logic_error);
    rc->PopBrush();
    EXPECT_EQ(rc->GetPushDepth(), 0u);
}

TEST(WarpMesh, PicturesWarpWithoutSeams)
{
    CLtBitmap red;
    ASSERT_TRUE(red.Create(40, 20, 32));
    red.Clear(0x0000FF, 255);
    const CWarpMesh mesh = Arched(CRect(0, 0, 40000, 20000));

    O2DDblRect output;
    Kernel::CPtr<CLtBitmap> warped = mesh.ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), output);
    ASSERT_TRUE(warped);
    EXPECT_LT(output.top, -1000);
    EXPECT_NEAR(output.left, 0, 1);
    EXPECT_NEAR(output.bottom, 20000, 1);
    // Same resolution as the input: one pixel per 1000 units.
    EXPECT_EQ(warped->GetWidth(), static_cast<int>(std::ceil(output.Width() / 1000)));
    EXPECT_EQ(warped->GetHeight(), static_cast<int>(std::ceil(output.Height() / 1000)));

    CAlphaBitmapRC view(*warped);
    const int w = warped->GetWidth(), h = warped->GetHeight();
    // Above the arch at the corners nothing; each column holds one unbroken
    // run of red as tall as the picture: no gaps between the cells. Inside
    // the run red is opaque; only the outline's pixels are partly covered.
    EXPECT_EQ(view.GetPixel(0, 0) >> 24, 0u);
    EXPECT_EQ(view.GetPixel(w - 1, 0) >> 24, 0u);
    for (int x = 0; x < w; ++x) {
        int first = -1, last = -1;
        for (int y = 0; y < h; ++y)
            if (view.GetPixel(x, y) >> 24) {
                first = first < 0 ? y : first;
                last = y;
            }
        EXPECT_GE(last - first + 1, 19) << "column " << x;
        for (int y = first; y <= last; ++y) {
            const uint32_t p = view.GetPixel(x, y); // not premultiplied
            ASSERT_EQ(p & 0xFFFF, 0u) << x << "," << y;
            ASSERT_GE((p >> 16) & 0xFF, 0xFEu) << x << "," << y;
            if (y > first + 1 && y < last - 1) {
                ASSERT_EQ(p, 0xFFFF0000u) << x << "," << y;
            }
        }
    }

    EXPECT_FALSE(CWarpMesh().ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), output));
    EXPECT_FALSE(mesh.ApplyTo(CLtBitmap(), O2DDblRect(0, 0, 40000, 20000), output));
}

TEST(WarpMesh, PicturesOfObjectsInsideTheWarpGoThroughTheirLocalTransform)
{
    CLtBitmap red;
    ASSERT_TRUE(red.Create(40, 20, 32));
    red.Clear(0x0000FF, 255);
    // The object sits 5000 units right of the warp's origin: the mesh over
    // its place there bends it exactly as a mesh over its own box.
    const CWarpMesh shifted = Arched(CRect(5000, 0, 45000, 20000)), own = Arched(CRect(0, 0, 40000, 20000));
    const O2DLtBase local(1, 0, 5000, 0, 1, 0), onePixelPer1000(0.001, 0, 0, 0, 0.001, 0);
    O2DDblRect viaLocal, direct;
    Kernel::CPtr<CLtBitmap> a = shifted.ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), viaLocal, onePixelPer1000, local,
                                                nullptr);
    Kernel::CPtr<CLtBitmap> b = own.ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), direct);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(viaLocal.left, direct.left, 1);
    EXPECT_NEAR(viaLocal.top, direct.top, 1);
    EXPECT_NEAR(viaLocal.bottom, direct.bottom, 1);
    ASSERT_EQ(a->GetWidth(), b->GetWidth());
    ASSERT_EQ(a->GetHeight(), b->GetHeight());
    CAlphaBitmapRC pa(*a), pb(*b);
    for (int y = 0; y < a->GetHeight(); ++y)
        for (int x = 0; x < a->GetWidth(); ++x)
            ASSERT_NEAR(pa.GetPixel(x, y) >> 24, pb.GetPixel(x, y) >> 24, 2) << x << "," << y;

    // An extra transform halves the pixels per unit; a flat local transform gives nothing.
    const O2DLtBase half(0.5, 0, 0, 0, 0.5, 0);
    O2DDblRect out;
    Kernel::CPtr<CLtBitmap> small = shifted.ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), out, onePixelPer1000, local,
                                                    &half);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->GetWidth(), (a->GetWidth() + 1) / 2);
    EXPECT_FALSE(shifted.ApplyTo(red, O2DDblRect(0, 0, 40000, 20000), out, onePixelPer1000,
                                 O2DLtBase(0, 0, 0, 0, 0, 0), nullptr));
}
