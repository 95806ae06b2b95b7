#include "attributes/ObStyle.h"

#include "AttributeTestSupport.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

// A style with two attributes, one flagged.
Kernel::CPtr<ObStyle> TwoAttStyle()
{
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetLabel(L"Blue box");
    style->SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kObjectFill), true);
    style->SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kBorder), false);
    style->GetAttBools().Add(52);
    return style;
}

std::vector<uint32_t> Ids(std::initializer_list<uint32_t> ids)
{
    return ids;
}

} // namespace

TEST(ObStyle, PlaceholderKeepsTheKeyItIsGiven)
{
    const OCCryptoID key = OCCryptoID::GenerateId();
    Kernel::CPtr<ObStyle> placeholder(new ObStyle);
    EXPECT_FALSE(placeholder->GetStyleItemId().IsNull());
    EXPECT_NE(placeholder->GetStyleItemId(), key);
    placeholder->SetStyleItemId(key);
    EXPECT_EQ(placeholder->GetStyleItemId(), key);
    Kernel::CPtr<ObStyle> holder = placeholder;
    EXPECT_EQ(placeholder->GetRefCount(), 2);
}

TEST(ObStyle, CopyResetAndSameness)
{
    auto style = TwoAttStyle();
    EXPECT_TRUE(style->IsEdited());
    EXPECT_EQ(style->GetDepth(), -1);

    ObStyle copy(*style);
    EXPECT_EQ(copy.GetStyleItemId(), style->GetStyleItemId());
    EXPECT_EQ(copy.GetLabel(), L"Blue box");
    EXPECT_NE(copy.GetAtts()[0].get(), style->GetAtts()[0].get());
    EXPECT_TRUE(copy.IsSameAs(*style));

    // Flagging an id in only one of them.
    copy.GetAttBools().Remove(ObStyle::kObjectFill);
    copy.GetAttBools().Add(ObStyle::kBorder);
    EXPECT_FALSE(copy.IsSameAs(*style));

    // Replacing an attribute keeps one per id.
    ObStyle replaced(*style);
    replaced.SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kBorder), true);
    EXPECT_EQ(replaced.GetAtts().size(), 2u);
    EXPECT_TRUE(replaced.GetAttBools().Contains(ObStyle::kBorder));
    replaced.AddAtt(nullptr);
    replaced.SetAtt(nullptr, true);
    EXPECT_EQ(replaced.GetAtts().size(), 2u);

    EXPECT_TRUE(style->SharesAttBools(Ids({3, 52})));
    EXPECT_FALSE(style->SharesAttBools(Ids({3, 4, ObStyle::kBorder})));

    const OCCryptoID before = copy.GetStyleItemId();
    copy.Clear();
    EXPECT_NE(copy.GetStyleItemId(), before);
    EXPECT_TRUE(copy.GetAtts().empty());
    EXPECT_EQ(copy.GetAttBools().GetCount(), 0u);
    EXPECT_FALSE(copy.IsEdited());
}

TEST(ObStyle, ArchiveRoundTripAndOldRecords)
{
    RegisterAttributeClasses();
    auto style = TwoAttStyle();
    style->SetTemp(true);
    style->SetPreviewStyle(ObStyle::kPreviewTextABCDE);
    ObStyle read;
    LoadRecord(read, StoreRecord(*style));
    EXPECT_TRUE(read.IsSameAs(*style));
    EXPECT_EQ(read.GetStyleItemId(), style->GetStyleItemId());
    EXPECT_EQ(read.GetLabel(), L"Blue box");
    EXPECT_TRUE(read.IsTemp());
    EXPECT_EQ(read.GetPreviewStyle(), uint32_t(ObStyle::kPreviewTextABCDE));

    // Versions 3 and 4 have no preview style; version 3 with 3-D component
    // 951 gains its successors.
    auto record = [](int schema) {
        return Store([&](CArchive& ar) {
            ar << int32_t(schema);
            OCCryptoID::GenerateId().Serialize(ar);
            ar << std::wstring(L"Old");
            ar << int32_t(2) << uint32_t(1) << uint32_t(951); // flags
            ar << true << false << uint32_t(0);               // edited, temp, no attributes
        });
    };
    ObStyle v3, v4;
    LoadRecord(v3, record(3));
    LoadRecord(v4, record(4));
    EXPECT_EQ(v3.GetAttBools().GetIds(), Ids({951, 1007, 1008, 1009}));
    EXPECT_EQ(v4.GetAttBools().GetIds(), Ids({951}));
    EXPECT_TRUE(v3.IsEdited());

    ObStyle refused;
    EXPECT_THROW(LoadRecord(refused, record(2)), CArchiveException);
    EXPECT_THROW(LoadRecord(refused, record(6)), CArchiveException);
}

TEST(ObStyle, PropertiesReplaceTheAttributes)
{
    RegisterAttributeClasses();
    auto style = TwoAttStyle();
    Bag bag;
    style->GetProperties(bag.node);
    EXPECT_EQ(bag.node->GetAttributeInt(L"depth"), -1);

    ObStyle read;
    read.AddAtt(std::make_unique<ObStyleAtt>(ObStyle::kWarp));
    ASSERT_TRUE(read.SetProperties(bag.node));
    EXPECT_TRUE(read.IsSameAs(*style));
    EXPECT_EQ(read.GetStyleItemId(), style->GetStyleItemId());
    EXPECT_FALSE(read.HasAtt(ObStyle::kWarp));

    // An attribute of an unknown class is skipped; the rest are read.
    IClassProperty* atts = bag.node->GetChild(L"Atts");
    ASSERT_NE(atts, nullptr);
    atts->GetChildren(IClassProperty::ITEM_TAG)[0]->Clear();
    atts->GetChildren(IClassProperty::ITEM_TAG)[0]->WriteClass(L"NoSuchClass");
    ObStyle partial;
    EXPECT_FALSE(partial.SetProperties(bag.node));
    EXPECT_EQ(partial.GetAtts().size(), 1u);
    EXPECT_TRUE(partial.HasAtt(ObStyle::kBorder));
}

TEST(ObStyleAttBools, ListOperationsAndEquality)
{
    ObStyleAttBools set;
    set.Add(1);
    set.Add(1);
    EXPECT_EQ(set.GetIds(), Ids({1}));
    set.Append(1);
    set.Append(2);
    set.Remove(1);
    EXPECT_EQ(set.GetIds(), Ids({1, 2}));

    auto of = [](std::initializer_list<uint32_t> ids) {
        ObStyleAttBools s;
        for (uint32_t id : ids)
            s.Append(id);
        return s;
    };
    EXPECT_TRUE(of({1, 2}).Equals(of({2, 1})));
    EXPECT_FALSE(of({1}).Equals(of({1, 2})));
    // Same length is not enough: {1, 1} does not hold 2.
    EXPECT_FALSE(of({1, 1}).Equals(of({1, 2})));
    EXPECT_FALSE(of({1, 2}).Equals(of({1, 1})));
}

TEST(ObStyleAttBools, StoredForms)
{
    auto record = [](int schema) {
        return Store([&](CArchive& ar) { ar << int32_t(schema) << uint32_t(2) << uint32_t(5) << uint32_t(750); });
    };
    ObStyleAttBools v1, v2;
    LoadRecord(v1, record(1));
    LoadRecord(v2, record(2));
    EXPECT_EQ(v1.GetIds(), Ids({5, 750, 782, 783}));
    EXPECT_EQ(v2.GetIds(), Ids({5, 750}));
    ObStyleAttBools huge;
    EXPECT_THROW(LoadRecord(huge, Store([](CArchive& ar) { ar << int32_t(2) << uint32_t(0x40000000); })),
                 CArchiveException);

    Bag bag;
    v1.GetProperties(bag.node);
    EXPECT_EQ(bag.AttributeNames(), std::vector<std::wstring>{L"AttBools2"});
    ObStyleAttBools read;
    read.Add(9);
    Bag loading(false, true);
    loading.node->AddAttribute(L"AttBools2", CVariant(bag.node->GetAttributeStr(L"AttBools2")));
    read.SetProperties(loading.node);
    EXPECT_EQ(read.GetIds(), v1.GetIds());

    // The older list form wins over the newer one.
    IClassProperty* old = loading.node->AddProperty(L"AttBools");
    old->AddProperty(IClassProperty::ITEM_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(int32_t(42)));
    read.SetProperties(loading.node);
    EXPECT_EQ(read.GetIds(), Ids({42}));
}

TEST(ObStyle, PreviewCacheIsSharedAndStored)
{
    RegisterAttributeClasses();
    Kernel::CPtr<OrvelGDI::CLtBitmap> shape(new OrvelGDI::CLtBitmap), text(new OrvelGDI::CLtBitmap);
    ASSERT_TRUE(shape->Create(6, 4, 32));
    ASSERT_TRUE(text->Create(3, 3, 32));
    shape->Clear(0x00336699, 255);
    ObStyle style;
    style.SetCachedPreview(0, shape);
    style.SetCachedPreview(-1, text);
    EXPECT_EQ(style.GetFirstPreview(), text);

    ObStyle copy(style);
    EXPECT_EQ(copy.GetCachedPreview(0), shape); // shared, not copied
    copy.Reset();
    EXPECT_EQ(copy.GetPreviewCount(), 2u);

    Bag bag;
    style.GetProperties(bag.node);
    ObStyle read;
    read.SetCachedPreview(7, shape);
    read.SetProperties(bag.node);
    EXPECT_EQ(read.GetCachedPreview(7), nullptr);
    ASSERT_NE(read.GetCachedPreview(0), nullptr);
    EXPECT_EQ(read.GetCachedPreview(0)->GetWidth(), 6);
    EXPECT_EQ(std::memcmp(read.GetCachedPreview(0)->GetRow(2), shape->GetRow(2), 24), 0);
    ASSERT_NE(read.GetCachedPreview(-1), nullptr);
    read.ClearPreviews();
    EXPECT_EQ(read.GetFirstPreview(), nullptr);
}

TEST(ObStyle, InkBoundsFindTheDrawnPixels)
{
    OrvelGDI::CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(10, 8, 32));
    bitmap.Clear(0x00FFFFFF, 255);
    EXPECT_TRUE(ObStyle::GetInkBounds(&bitmap).IsRectEmpty());
    // Light grey (mean 245) is not ink; one darker channel is.
    auto set = [&](int x, int y, uint8_t b, uint8_t g, uint8_t r) {
        uint8_t* p = bitmap.GetRow(y) + 4 * x;
        p[0] = b, p[1] = g, p[2] = r;
    };
    set(1, 1, 245, 245, 245);
    set(3, 2, 244, 244, 244);
    set(6, 5, 0, 255, 255);
    EXPECT_EQ(ObStyle::GetInkBounds(&bitmap), CRect(3, 2, 7, 6));
    EXPECT_TRUE(ObStyle::GetInkBounds(nullptr).IsRectEmpty());
}
