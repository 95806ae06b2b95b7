#include "objects/RegisterObjectClasses.h"
#include "objects/WrapOutline.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const CRect kDefaults{5000, 5000, 5000, 5000};

WrapOutline Shaped()
{
    WrapOutline w;
    w.SetStyle(Story::WRAP_SQUARE);
    w.SetSide(Story::WRAP_SIDE_RIGHT);
    w.SetDistances(1, 2, 3, 4);
    w.GetOutline().AddRect(CRect(0, 0, 100, 50));
    return w;
}

TEST(WrapOutline, DefaultsResetCopyAndEquality)
{
    WrapOutline w;
    EXPECT_EQ(w.GetStyle(), 0);
    EXPECT_EQ(w.GetSide(), 0);
    EXPECT_EQ(w.GetBorders(), kDefaults);
    EXPECT_TRUE(w.GetOutline().IsEmpty());
    EXPECT_TRUE(w.IsAuto());

    WrapOutline s = Shaped();
    EXPECT_FALSE(s.IsAuto());
    WrapOutline copy(s);
    EXPECT_TRUE(copy.Equals(s));
    copy.Transform(O2DLtTranslate(10, 0));
    EXPECT_FALSE(copy.Equals(s)); // the outline takes part
    copy.CopyFrom(s);
    EXPECT_TRUE(copy.Equals(s));
    copy.SetDistances(1, 2, 3, 5);
    EXPECT_FALSE(copy.Equals(s));

    s.Reset();
    EXPECT_TRUE(s.Equals(WrapOutline()));
}

struct BagFixture {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Wrap");
};

TEST(WrapOutline, PropertyBagRoundTripAndDefaults)
{
    {
        BagFixture f;
        WrapOutline().GetProperties(f.bag);
        EXPECT_TRUE(f.bag->GetAttributes().empty());
        EXPECT_TRUE(f.bag->GetAllChildren().empty());
    }
    {
        BagFixture f;
        f.session->SetSaveDefaults(true);
        WrapOutline().GetProperties(f.bag);
        EXPECT_EQ(f.bag->GetAttributeStr(L"WrapStyle"), L"None");
        EXPECT_EQ(f.bag->GetAttributeStr(L"WrapToSide"), L"All");
        EXPECT_TRUE(f.bag->HasAttribute(L"Borders"));
        EXPECT_EQ(f.bag->GetChild(L"Outline"), nullptr);
    }
    {
        BagFixture f;
        const WrapOutline s = Shaped();
        s.GetProperties(f.bag);
        EXPECT_EQ(f.bag->GetAttributeStr(L"WrapStyle"), L"Square");
        EXPECT_EQ(f.bag->GetAttributeStr(L"WrapToSide"), L"Right");
        WrapOutline back;
        EXPECT_TRUE(back.SetProperties(f.bag));
        EXPECT_TRUE(back.Equals(s));
    }
    {
        // An empty bag that applies defaults gives the defaults; one that does
        // not leaves the values, except the outline, which is emptied.
        BagFixture f;
        WrapOutline kept = Shaped();
        kept.SetProperties(f.bag);
        EXPECT_EQ(kept.GetStyle(), Story::WRAP_SQUARE);
        EXPECT_EQ(kept.GetBorders(), CRect(1, 2, 3, 4));
        EXPECT_TRUE(kept.GetOutline().IsEmpty());
        f.session->SetLoadDefaults(true);
        WrapOutline reset = Shaped();
        reset.SetProperties(f.bag);
        EXPECT_TRUE(reset.Equals(WrapOutline()));
    }
    {
        BagFixture f;
        f.bag->AddAttribute(L"WrapStyle", CVariant(L"NoSuchStyle"));
        WrapOutline w = Shaped();
        w.SetProperties(f.bag);
        EXPECT_EQ(w.GetStyle(), Story::WRAP_SQUARE);
        f.session->SetLoadDefaults(true);
        w.SetProperties(f.bag);
        EXPECT_EQ(w.GetStyle(), Story::WRAP_NONE);
    }
}

struct DefaultsCase {
    const char* label;
    int style;
    WrapOutline::Kind kind;
    std::vector<std::wstring> keys;
};

TEST(WrapOutline, DocumentDefaultsPerKind)
{
    const DefaultsCase cases[] = {
        {"no wrap, shape: the style only", 0, WrapOutline::KIND_SHAPE, {L"Wrap Style Shape"}},
        {"no wrap, inline: style and borders", 0, WrapOutline::KIND_INLINE,
         {L"Wrap Borders Inline", L"Wrap Style Inline"}},
        {"wrap, text: all three", 3, WrapOutline::KIND_TEXT,
         {L"Wrap Borders Text", L"Wrap Side Text", L"Wrap Style Text"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        OCAttributesMgr settings;
        WrapOutline w = Shaped();
        w.SetStyle(tc.style);
        w.SaveDefaults(settings, tc.kind);
        auto keys = settings.GetKeys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, tc.keys);

        WrapOutline back;
        back.LoadDefaults(settings, tc.kind);
        EXPECT_EQ(back.GetStyle(), tc.style);
        EXPECT_EQ(back.GetSide(), tc.style ? Story::WRAP_SIDE_RIGHT : Story::WRAP_SIDE_ALL);
        EXPECT_EQ(back.GetBorders(), tc.keys.size() > 1 ? CRect(1, 2, 3, 4) : kDefaults);
    }
}

std::string Store(std::function<void(CArchive&)> write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Detach();
}

WrapOutline LoadRecord(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    WrapOutline w;
    w.Serialize(ar);
    return w;
}

TEST(WrapOutline, ArchiveRecord)
{
    // As a class-tagged object, created by name on loading.
    RegisterObjectClasses();
    WrapOutline s = Shaped();
    CMemFile file(Store([&](CArchive& ar) { ar.WriteObject(&s); }));
    CArchive in(&file, CArchive::load);
    std::unique_ptr<CObject> back(in.ReadObject(RUNTIME_CLASS(WrapOutline)));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(static_cast<WrapOutline*>(back.get())->Equals(s));

    // Records write the borders twice; the second copy is the one kept. An
    // older record holds polygons in place of the curve.
    const auto header = [](CArchive& ar, int schema) {
        OCFF::SerializeSchema(ar, schema);
        ar << uint32_t(3) << uint32_t(1);
        ar << int32_t(9) << int32_t(9) << int32_t(9) << int32_t(9);
        ar << int32_t(7) << int32_t(6) << int32_t(5) << int32_t(4);
    };
    WrapOutline twice = LoadRecord(Store([&](CArchive& ar) {
        header(ar, 1);
        O2DPolyCurve().Serialize(ar);
    }));
    EXPECT_EQ(twice.GetStyle(), Story::WRAP_TIGHT);
    EXPECT_EQ(twice.GetSide(), Story::WRAP_SIDE_BOTH);
    EXPECT_EQ(twice.GetBorders(), CRect(7, 6, 5, 4));

    WrapOutline older = LoadRecord(Store([&](CArchive& ar) {
        header(ar, 0);
        O2DPolyPolygon polygons;
        const CPoint square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
        polygons.AddPolygon(square, 4);
        polygons.Serialize(ar);
    }));
    EXPECT_EQ(older.GetOutline().GetSize(), 1u);
    EXPECT_EQ(older.GetOutline().GetBBox(), CRect(0, 0, 10, 10));

    const std::string full = Store([&](CArchive& ar) { s.Serialize(ar); });
    EXPECT_THROW(LoadRecord(full.substr(0, full.size() - 3)), CArchiveException);
}

} // namespace

TEST(WrapOutline, WrapShapesForTextLayout)
{
    // An irregular outline: a triangle and a circle of radius 20000, moved by (1000, 2000).
    WrapOutline w = Shaped();
    w.GetOutline() = O2DPolyCurve();
    O2DPolyPolygon triangle;
    const CPoint corners[] = {{0, 0}, {30000, 0}, {0, 10000}};
    triangle.AddPolygon(corners, 3);
    w.GetOutline().AddCurves(triangle);
    w.GetOutline().AddEllipse(CRect(40000, 0, 80000, 40000));
    const O2DLtTranslate move(1000, 2000);
    const CRect moved(1000, 2000, 81000, 42000);

    for (int style : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(style);
        w.SetStyle(style);
        Kernel::CPtr<Story::CWrapShapeCopy> shape;
        w.BuildWrapShape(shape, move);
        ASSERT_TRUE(shape);
        EXPECT_EQ(shape->GetWrapStyle(), style);
        EXPECT_EQ(shape->GetWrapToSide(), Story::WRAP_SIDE_RIGHT);
        EXPECT_EQ(shape->GetBorders(), CRect(1, 2, 3, 4));
        const bool rectangle = style == 1 || style == 2;
        ASSERT_EQ(shape->IsRectangle(), rectangle);
        if (rectangle) {
            EXPECT_EQ(shape->GetRectangle(), moved);
            continue;
        }
        ASSERT_EQ(shape->GetCounts().size(), 2u);
        EXPECT_GE(shape->GetCounts()[0], 3u);
        EXPECT_EQ(shape->GetPoints()[0], CPoint(1000, 2000));
        // The flattened circle keeps within the flatness of the true curve.
        const auto& pts = shape->GetPoints();
        EXPECT_GT(shape->GetCounts()[1], 8u);
        for (std::size_t i = shape->GetCounts()[0]; i < pts.size(); ++i) {
            const double r = std::hypot(pts[i].x - 61000.0, pts[i].y - 22000.0);
            EXPECT_NEAR(r, 20000, 251) << i;
        }
    }

    // An object in text that does not wrap: the quadrilateral of its bounds.
    Kernel::CPtr<Story::CWrapShapeCopy> quad;
    w.SetStyle(0);
    w.BuildWrapShapeForRect(quad, move, CRect(0, 0, 500, 300));
    ASSERT_TRUE(quad);
    EXPECT_FALSE(quad->IsRectangle());
    const std::vector<CPoint> expected{{1000, 2000}, {1500, 2000}, {1500, 2300}, {1000, 2300}};
    EXPECT_EQ(quad->GetPoints(), expected);
    EXPECT_EQ(quad->GetCounts(), std::vector<std::size_t>{4});
}
