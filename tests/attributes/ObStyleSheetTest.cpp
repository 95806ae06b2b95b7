#include "attributes/ObStyleSheet.h"

#include "AttributeTestSupport.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

Kernel::CPtr<ObStyleCategory> Category(const wchar_t* name, bool library = false)
{
    return Kernel::CPtr<ObStyleCategory>(new ObStyleCategory(name, OCCryptoID::GenerateId(), library));
}

Kernel::CPtr<ObStyle> MakeStyle(const wchar_t* label, bool edited = true)
{
    Kernel::CPtr<ObStyle> style(new ObStyle);
    style->SetLabel(label);
    style->SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kObjectFill), true);
    style->SetEdited(edited);
    return style;
}

} // namespace

TEST(ObStyleSheet, TreeLookups)
{
    ObStyleSheet sheet;
    auto shapes = Category(L"Shapes"), boxes = Category(L"Boxes"), later = Category(L"Later");
    auto blue = MakeStyle(L"Blue");
    boxes->AddStyle(blue);
    shapes->AddCategory(boxes);
    sheet.AddCategory(shapes);
    sheet.AddCategory(later);

    EXPECT_EQ(sheet.FindChildCategory(boxes->GetId()), nullptr);
    EXPECT_EQ(sheet.FindCategory(boxes->GetId()), boxes.get());
    ObStyleCategoryParent* parent = nullptr;
    EXPECT_EQ(sheet.FindByIdPath({shapes->GetId(), boxes->GetId()}, &parent), boxes.get());
    EXPECT_EQ(parent, shapes.get());
    EXPECT_EQ(sheet.FindByIdPath({}), nullptr);
    EXPECT_EQ(sheet.FindByIdPath({shapes->GetId(), later->GetId()}), nullptr);

    EXPECT_EQ(sheet.FindStyle(blue->GetStyleItemId()), blue);
    std::vector<OCCryptoID> path;
    ASSERT_TRUE(sheet.FindStylePath(blue->GetStyleItemId(), path));
    EXPECT_EQ(path, (std::vector<OCCryptoID>{shapes->GetId(), boxes->GetId()}));
    EXPECT_FALSE(sheet.FindStylePath(OCCryptoID::GenerateId(), path));
    EXPECT_TRUE(path.empty());

    // A category with content goes only by force.
    EXPECT_FALSE(shapes->RemoveCategory(*boxes, false));
    EXPECT_TRUE(sheet.RemoveCategory(*later, false));
    EXPECT_TRUE(shapes->RemoveCategory(*boxes, true));
    EXPECT_EQ(sheet.FindStyle(blue->GetStyleItemId()), nullptr);

    // Styles without an id are not taken; library categories start unloaded.
    Kernel::CPtr<ObStyle> noId(new ObStyle);
    noId->SetStyleItemId({});
    shapes->AddStyle(noId);
    EXPECT_TRUE(shapes->GetStyles().empty());
    EXPECT_FALSE(Category(L"Lib", true)->AreStylesLoaded());
}

TEST(ObStyleSheet, TakingOverFromTheLibrary)
{
    ObStyleSheet library(false);
    auto outer = Category(L"Outer", true), inner = Category(L"Inner", true);
    inner->SetOrder(7);
    outer->AddCategory(inner);
    library.AddCategory(outer);

    ObStyleSheet sheet;
    ObStyleCategory* made = sheet.EnsureCategoryPath({outer->GetId(), inner->GetId()}, &library);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), L"Inner");
    EXPECT_EQ(made->GetOrder(), 7);
    EXPECT_TRUE(made->AreStylesLoaded());
    EXPECT_TRUE(sheet.IsCategoryHidden(outer->GetId()));
    EXPECT_TRUE(sheet.IsCategoryHidden(inner->GetId()));
    EXPECT_EQ(sheet.EnsureCategoryPath({outer->GetId(), OCCryptoID::GenerateId()}, &library), nullptr);

    auto libraryStyle = MakeStyle(L"Library blue");
    Kernel::CPtr<ObStyle> first = sheet.EnsureStyle(*libraryStyle, {outer->GetId(), inner->GetId()}, &library);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, libraryStyle);
    EXPECT_EQ(first->GetStyleItemId(), libraryStyle->GetStyleItemId());
    EXPECT_FALSE(first->IsEdited());
    EXPECT_EQ(sheet.EnsureStyle(*libraryStyle, {outer->GetId(), inner->GetId()}, &library), first);
    EXPECT_EQ(sheet.GetHiddenStyles().size(), 1u);
    EXPECT_EQ(made->GetStyles().size(), 1u);

    // A pasted style matches the sheet's own copy.
    ObStyle pasted(*first);
    EXPECT_EQ(sheet.MatchStyle(pasted, &library), first);
    // Or an equal style of the default category, under another id.
    ObStyleCategory* defaults = sheet.EnsureDefaultCategory(true, &library, L"(Default)");
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->GetName(), L"(Default)");
    EXPECT_EQ(defaults->GetId(), OCCryptoID::GetDefaultCatId());
    EXPECT_EQ(sheet.EnsureDefaultCategory(true, &library, L"other"), defaults);
    auto inDefaults = MakeStyle(L"Blue");
    defaults->AddStyle(inDefaults);
    ObStyle stranger(*inDefaults);
    stranger.SetStyleItemId(OCCryptoID::GenerateId());
    EXPECT_EQ(sheet.MatchStyle(stranger, &library), inDefaults);
    stranger.SetAtt(std::make_unique<ObStyleAtt>(ObStyle::kWarp), true);
    EXPECT_EQ(sheet.MatchStyle(stranger, &library), nullptr);
}

TEST(ObStyleSheet, ImportingALibraryCategoryMirrorsItsTree)
{
    ObStyleSheet library(false);
    auto top = Category(L"Top", true), kept = Category(L"Kept", true), removed = Category(L"Removed", true),
         deep = Category(L"Deep", true);
    kept->AddCategory(deep);
    top->AddCategory(kept);
    top->AddCategory(removed);
    library.AddCategory(top);

    ObStyleSheet sheet;
    sheet.HideCategory(removed->GetId()); // the user took it out of the document's view
    ObStyleCategory* imported = sheet.ImportLibraryCategory({top->GetId()}, &library);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetName(), L"Top");
    ASSERT_EQ(imported->GetCategories().size(), 1u);
    EXPECT_EQ(imported->GetCategories()[0]->GetId(), kept->GetId());
    EXPECT_TRUE(imported->GetCategories()[0]->GetName().empty());
    EXPECT_NE(sheet.FindCategory(deep->GetId()), nullptr);
    EXPECT_TRUE(sheet.IsCategoryHidden(deep->GetId()));
    EXPECT_EQ(sheet.ImportLibraryCategory({OCCryptoID::GenerateId()}, &library), nullptr);
}

TEST(ObStyleSheet, StoredFormsKeepWhatIsWorthKeeping)
{
    RegisterAttributeClasses();
    ObStyleSheet sheet;
    auto second = Category(L"Second"), first = Category(L"First");
    second->SetOrder(2);
    first->SetOrder(1);
    auto kept = MakeStyle(L"Edited"), used = MakeStyle(L"Used", false), dropped = MakeStyle(L"Idle", false);
    used->SetUsed(true);
    first->AddStyle(kept);
    first->AddStyle(used);
    first->AddStyle(dropped);
    sheet.AddCategory(second);
    sheet.AddCategory(first);
    const OCCryptoID elsewhere = OCCryptoID::GenerateId();
    sheet.HideStyle(elsewhere);                    // a library style removed from view
    sheet.HideStyle(dropped->GetStyleItemId());    // not worth storing
    sheet.HideCategory(second->GetId());

    auto check = [&](const ObStyleSheet& read) {
        ASSERT_EQ(read.GetCategories().size(), 2u);
        const ObStyleCategory& c = *read.GetCategories()[read.GetCategories()[0]->GetId() == first->GetId() ? 0 : 1];
        ASSERT_EQ(c.GetStyles().size(), 2u);
        EXPECT_TRUE(c.GetStyles()[0]->IsSameAs(*kept));
        EXPECT_EQ(c.GetStyles()[1]->GetStyleItemId(), used->GetStyleItemId());
        EXPECT_EQ(read.GetHiddenStyles(), std::set<OCCryptoID>{elsewhere});
        EXPECT_TRUE(read.IsCategoryHidden(second->GetId()));
        EXPECT_EQ(read.FindCategory(second->GetId())->GetName(), L"Second");
    };

    Bag bag;
    sheet.GetProperties(bag.node);
    ObStyleSheet fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    check(fromBag);
    EXPECT_EQ(fromBag.GetCategories()[0]->GetId(), first->GetId()); // sorted by order
    EXPECT_EQ(fromBag.GetCategories()[0]->GetOrder(), 1);

    ObStyleSheet fromArchive;
    LoadRecord(fromArchive, StoreRecord(sheet));
    check(fromArchive);

    // Version 1 used 32-bit ids and ended with two spare values.
    ObStyleSheet old;
    LoadRecord(old, Store([](CArchive& ar) {
        ar << int32_t(1) << int32_t(1) << uint32_t(0); // no categories
        ar << uint32_t(1) << uint32_t(77) << uint32_t(0) << uint32_t(5) << uint32_t(6);
    }));
    EXPECT_TRUE(old.IsCategoryHidden(OCCryptoID::FromDWORD(77)));
    EXPECT_THROW(LoadRecord(old, Store([](CArchive& ar) { ar << int32_t(3); })), CArchiveException);
}

TEST(ObStyleSheet, DeeplyNestedCategoriesAreRefused)
{
    // Each level: parent schema, one child, then the child's category record.
    std::string bytes = Store([](CArchive& ar) {
        ar << int32_t(2);
        for (int i = 0; i < 100000; ++i)
            ar << int32_t(1) << uint32_t(1) << int32_t(5);
        ar << int32_t(1) << uint32_t(0);
    });
    ObStyleSheet sheet;
    EXPECT_THROW(LoadRecord(sheet, bytes), CArchiveException);

    Bag bag;
    IClassProperty* node = bag.node;
    for (int i = 0; i < 200; ++i)
        node = node->AddProperty(L"category");
    // The property form stops at the limit and keeps what lies above it.
    ObStyleSheet fromBag;
    fromBag.SetProperties(bag.node);
    int depth = 0;
    for (const ObStyleCategoryParent* n = &fromBag; !n->GetCategories().empty(); n = n->GetCategories()[0].get())
        ++depth;
    EXPECT_EQ(depth, ObStyleCategoryParent::kMaxDepth);
}
