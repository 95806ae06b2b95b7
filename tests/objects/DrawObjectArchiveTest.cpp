#include "DrawTestObjects.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

std::string Store(const CObject* object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return file.Detach();
}

std::unique_ptr<DrawObject> Load(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<DrawObject>(static_cast<DrawObject*>(ar.ReadObject(RUNTIME_CLASS(DrawObject))));
}

// A box with every stored field away from its default.
std::unique_ptr<Box> Everything()
{
    auto b = std::make_unique<Box>(7000, 5000);
    b->SetTransform(O2DLtGeneral(0, -1, 300, 1, 0, 400));
    b->SetScale(O2DLtScale(2, 0.5));
    b->SetBrushFill(CFillSolid(CRGBColour(0x123456)));
    b->SetBrushTransparency(CTransparencyFlat(40));
    b->SetPenFill(CFillSolid(CRGBColour(0xFF0000)));
    b->SetPenTransparency(CTransparencyFlat(200));
    b->SetLineStyle(CLineStyleSolid(2000));
    b->SetWrapSettings(CRect(1, 2, 3, 4), 1, 2);
    b->SetCropToWrap(true);
    O2DPolyCurve clip;
    clip.AddRect(CRect(10, 20, 30, 40));
    b->SetClipArea(clip, true);
    b->SetLabel(L"Héllo");
    b->SetLocked(true);
    b->SetAnchorName(L"top");
    b->SetAnchorInfo(std::make_unique<AnchorInfo>(L"Top of page", true));
    b->SetHiddenObjects(new Box(1, 2));
    b->GetHiddenObjects()->Tree::InsertAfter(new Box(3, 4));
    b->SetIsMergeField(true);
    b->SetIsFrameObject(true);
    b->SetStretchToFit(true);
    b->SetFrameAlignment(7);
    b->SetMergeField(L"Photo");
    b->SetOutlineApply(5);
    b->GetWebFormObjectInfo(true)->kind = 16;
    b->SetObjectID(L"pic_3");
    b->SetAttachedToBottom(true);
    b->SetWriteIds(1, 2, 3);
    b->SetPossStickiness(0x0F);
    b->SetStickiness(0x05);
    b->GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
    b->AppendChild(new Box(10, 10));
    return b;
}

} // namespace

TEST(DrawObjectArchive, EveryStoredFieldReadsBackAtTheCurrentSchema)
{
    RegisterDrawTestClasses();
    auto source = Everything();
    const std::string bytes = Store(source.get());
    auto back = Load(bytes);
    ASSERT_NE(back, nullptr);
    // Fields the record does not carry stay at their defaults on both sides
    // of the comparison except the name, which a copy never has.
    EXPECT_TRUE(back->IsSameAs(*source, 0));
    EXPECT_TRUE(back->AreBoxesValid());
    EXPECT_EQ(back->GetBBox(), source->GetBBox());
    ASSERT_NE(back->GetAnchorInfo(false), nullptr);
    EXPECT_EQ(back->GetAnchorInfo(false)->GetTitle(), L"Top of page");
    ASSERT_NE(back->GetHiddenObjects(), nullptr);
    EXPECT_NE(back->GetHiddenObjects()->GetNextSibling(), nullptr) << "the whole hidden chain is kept";
    EXPECT_TRUE(back->HasEnabledEffects());
    EXPECT_TRUE(back->GetStretchToFit());
    EXPECT_FALSE(back->GetScaleToFitMax());
    // Reading consumed exactly the record.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> again(ar.ReadObject());
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

namespace {

// Writes a draw-object record as an older schema laid it out.
struct Legacy {
    explicit Legacy(int s, std::vector<CPoint> p = {}) : schema(s), points(std::move(p)) {}
    int schema;
    std::vector<CPoint> points;     // S < 6
    bool emptyCurve = true;         // 6 <= S < 15
    bool noScale = false;
    bool fitMax = false;
    std::wstring anchor;

    std::string Bytes() const
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        int s = schema;
        OCFF::SerializeSchema(ar, s);
        int treeSchema = 1;
        OCFF::SerializeSchema(ar, treeSchema);
        ar.WriteObject(nullptr); // no children
        CRect r(0, 0, 100, 50);
        auto rect = [&](CRect q) {
            for (int32_t v : {q.left, q.top, q.right, q.bottom})
                ar << v;
        };
        rect(r);
        if (s >= 30)
            rect(r);
        if (s >= 7)
            rect(r);
        if (s >= 11)
            rect(r);
        O2DLtGeneral().Serialize(ar);
        O2DLtScale().Serialize(ar);
        ar << int32_t(100) << int32_t(50);
        CFillNone brush, pen;
        CTransparencyNone brushT, penT;
        CLineStyleSolid line;
        for (const CObject* o : {static_cast<const CObject*>(&brush), static_cast<const CObject*>(&brushT),
                                 static_cast<const CObject*>(&pen), static_cast<const CObject*>(&penT),
                                 static_cast<const CObject*>(&line)})
            ar.WriteObject(o);
        WrapOutline().Serialize(ar);
        ar << false << false;
        ar.WriteObject(nullptr); // hyperlink
        if (s >= 15) {
            O2DPolyCurve().Serialize(ar);
        } else if (s >= 6) {
            O2DCurve().Serialize(ar);
        } else {
            ar.WriteCount(points.size());
            for (CPoint p : points)
                ar << p.x << p.y;
        }
        ar.WriteObject(nullptr); // web export info
        ar << std::wstring(L"Old");
        if (s >= 7) {
            Box noEffects;
            noEffects.DrawEffect::Serialize(ar);
        }
        if (s >= 8)
            ar.WriteObject(nullptr);
        if (s >= 9 && s <= 12)
            ar << std::wstring(L"obsolete");
        if (s >= 10)
            ar << false;
        if (s >= 12)
            ar << anchor;
        if (s >= 14)
            ar.WriteObject(nullptr);
        if (s >= 17) {
            ar << false << false << false << false << int32_t(4) << std::wstring();
        }
        if (s >= 18)
            ar << uint32_t(15);
        if (s == 21 || s == 22)
            ar << false;
        if (s == 22)
            ar << false << int32_t(0);
        if (s >= 23)
            ar << false;
        if (s >= 24)
            ar << std::wstring();
        if (s >= 25)
            ar << false;
        if (s >= 26)
            ar << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0);
        if (s >= 27)
            ar << fitMax;
        if (s >= 29)
            ar << uint8_t(0) << uint8_t(0);
        if (s >= 31)
            ar << noScale;
        ar.Close();
        return file.Detach();
    }

    std::unique_ptr<Box> Read() const
    {
        CMemFile file(Bytes());
        CArchive ar(&file, CArchive::load);
        auto b = std::make_unique<Box>();
        b->DrawObject::Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u) << "schema " << schema;
        return b;
    }
};

} // namespace

TEST(DrawObjectArchive, OlderSchemasReadAsTheyWereLaidOut)
{
    RegisterDrawTestClasses();
    // Every schema from the first to the one before the current reads to the end.
    for (int s = 0; s < DrawObject::kSchema; ++s) {
        auto b = Legacy{s}.Read();
        EXPECT_EQ(b->GetLabel(), L"Old") << "schema " << s;
    }
    // Clip areas: an empty point list and an empty curve leave no clip.
    EXPECT_TRUE(Legacy{5}.Read()->GetClipArea().IsEmpty());
    EXPECT_TRUE(Legacy{6}.Read()->GetClipArea().IsEmpty());
    Legacy withPoints{5, {{0, 0}, {10, 0}, {10, 10}}};
    EXPECT_EQ(withPoints.Read()->GetClipArea().GetSize(), 1u);
    // Boxes before schema 30 are recomputed; from 30 on they are kept.
    EXPECT_FALSE(Legacy{29}.Read()->AreBoxesValid());
    EXPECT_TRUE(Legacy{30}.Read()->AreBoxesValid());
    // Fit flags: no scale wins over fill.
    Legacy both{31};
    both.noScale = true;
    both.fitMax = true;
    auto fit = both.Read();
    EXPECT_TRUE(fit->GetNoScale());
    EXPECT_FALSE(fit->GetScaleToFitMax());
    // Before the anchor fields, every object gets an anchor record titled
    // with its anchor name, even an empty one.
    for (const wchar_t* name : {L"", L"intro"}) {
        Legacy a{31};
        a.anchor = name;
        auto b = a.Read();
        ASSERT_NE(b->GetAnchorInfo(false), nullptr);
        EXPECT_EQ(b->GetAnchorInfo(false)->GetTitle(), name);
        EXPECT_TRUE(b->GetAnchorInfo(false)->GetIncludeInNav());
    }
}

TEST(DrawObjectArchive, NewerSchemaAndTruncatedRecordsAreRefused)
{
    RegisterDrawTestClasses();
    Legacy future{33};
    std::string bytes = Legacy{32 - 1}.Bytes();
    {
        CMemFile file(future.Bytes());
        CArchive ar(&file, CArchive::load);
        Box b;
        EXPECT_THROW(b.DrawObject::Serialize(ar), CArchiveException);
    }
    bytes.resize(bytes.size() / 2);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    Box b;
    EXPECT_THROW(b.DrawObject::Serialize(ar), CArchiveException);
}
