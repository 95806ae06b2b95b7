#include "DrawTestObjects.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
};

const std::vector<const wchar_t*> kFitKeys = {L"NoScale", L"StretchToFit", L"ScaleToFitMin", L"ScaleToFitMax"};

int CountPresent(IClassProperty* node, const std::vector<const wchar_t*>& keys)
{
    int n = 0;
    for (const wchar_t* k : keys)
        n += node->HasAttribute(k) ? 1 : 0;
    return n;
}

} // namespace

TEST(DrawObjectProperties, OnlyValuesAwayFromTheirDefaultsAreWritten)
{
    RegisterDrawTestClasses();
    const std::vector<const wchar_t*> defaulted = {L"Label", L"Locked", L"FrameAlignment", L"OutlineApply",
                                                   L"PolyFillMode", L"ScaleOptionX", L"AttachOptionY", L"ObjectID"};
    {
        Box fresh;
        Bag bag;
        fresh.GetProperties(bag.node);
        EXPECT_EQ(CountPresent(bag.node, defaulted), 0);
        EXPECT_EQ(CountPresent(bag.node, kFitKeys), 0);
    }
    {
        Box onlyFit;
        onlyFit.SetScaleToFitMax(false);
        Bag bag;
        onlyFit.GetProperties(bag.node);
        EXPECT_EQ(CountPresent(bag.node, kFitKeys), 1);
        EXPECT_TRUE(bag.node->HasAttribute(L"ScaleToFitMax"));
    }
    {
        Box fresh;
        Bag bag;
        bag.session->SetSaveDefaults(true);
        fresh.GetProperties(bag.node);
        EXPECT_EQ(CountPresent(bag.node, defaulted), static_cast<int>(defaulted.size()));
        EXPECT_EQ(CountPresent(bag.node, kFitKeys), 4);
    }
}

TEST(DrawObjectProperties, RoundTripKeepsTheObject)
{
    RegisterDrawTestClasses();
    Box source(4000, 3000);
    source.SetTransform(O2DLtGeneral(1, 0, 500, 0, 1, -250));
    source.SetScale(O2DLtScale(1.5, 2));
    source.SetBrushFill(CFillSolid(CRGBColour(0x00FF00)));
    source.SetPenFill(CFillSolid(CRGBColour(0x0000FF)));
    source.SetLineStyle(CLineStyleSolid(1500));
    source.SetLabel(L"Logo");
    source.SetObjectName(L"Logo 1");
    source.SetObjectID(L"pic_9");
    source.SetScaleOptions(ScaleOption::No, ScaleOption::Pinned);
    source.SetAttachOptions(AttachOption::End, AttachOption::Start);
    source.SetRotationCentre(CPoint(10, 10));
    source.SetAnchorInfo(std::make_unique<AnchorInfo>(L"Logo anchor", false));
    source.GetWebFormObjectInfo(true)->pendingConversion = true;
    source.AppendChild(new Box(5, 5));
    Bag bag;
    source.GetProperties(bag.node);
    Box back;
    ASSERT_TRUE(back.SetProperties(bag.node));
    EXPECT_TRUE(back.IsSameAs(source, 0));
    // "No" keeps the stored attachment.
    EXPECT_EQ(back.GetAttachOptionX(), AttachOption::End);
}

TEST(DrawObjectProperties, ReadingRepairsAndConverts)
{
    RegisterDrawTestClasses();
    // No line style stored: a none line, not the constructor's solid one.
    {
        Bag bag;
        Box b;
        b.SetProperties(bag.node);
        ASSERT_NE(b.GetLineStyle(), nullptr);
        EXPECT_TRUE(b.GetLineStyle()->IsNone());
        ASSERT_NE(b.GetPenFill(), nullptr);
        EXPECT_TRUE(b.GetPenFill()->IsNone());
    }
    // A bitmap fill without its picture becomes no fill, with one warning.
    {
        Bag bag;
        CFillBitmap broken;
        ASSERT_FALSE(broken.IsValid());
        WritePropertyObject(bag.node, L"PenFill", &broken);
        Box b;
        b.SetProperties(bag.node);
        EXPECT_TRUE(b.GetPenFill()->IsNone());
        EXPECT_EQ(bag.session->GetWarnings().size(), 1u);
    }
    // Files before named scale options store numbers; proportional centres.
    {
        Bag bag;
        bag.session->SetVersion(1550);
        bag.node->AddAttribute(L"ScaleOptionX", CVariant(int32_t(0)));
        bag.node->AddAttribute(L"AttachOptionX", CVariant(std::wstring(L"End")));
        Box b;
        b.SetProperties(bag.node);
        EXPECT_EQ(b.GetScaleOptionX(), ScaleOption::Proportional);
        EXPECT_EQ(b.GetAttachOptionX(), AttachOption::Centre);
    }
    // Old anchor keys become an anchor record.
    {
        Bag bag;
        bag.node->AddAttribute(L"IncludeAnchorInNav", CVariant(true));
        bag.node->AddAttribute(L"AnchorTitle", CVariant(std::wstring(L"Intro")));
        Box b;
        b.SetProperties(bag.node);
        ASSERT_NE(b.GetAnchorInfo(false), nullptr);
        EXPECT_EQ(b.GetAnchorInfo(false)->GetTitle(), L"Intro");
    }
    // A rotation centre at the path box's centre is not written and reads back unset.
    {
        Box b(2000, 1000);
        b.SetRotationCentre(CPoint(1000, 500));
        Bag bag;
        b.GetProperties(bag.node);
        EXPECT_FALSE(bag.node->HasAttribute(L"RotationCentre"));
        Box back;
        back.SetProperties(bag.node);
        EXPECT_FALSE(back.IsRotationCentreSet());
    }
}
