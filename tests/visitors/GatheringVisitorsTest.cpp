#include "ModelSite.h"
#include "support/InlineGlyph.h"
#include "support/ScopedAppSettings.h"
#include "visitors/CreateNameVisitor.h"
#include "visitors/FindObject.h"
#include "visitors/FindObjectByIdVisitor.h"
#include "visitors/InfoVisitorEx.h"
#include "visitors/ObjectLabelVisitor.h"
#include "visitors/OnPageVisitor.h"
#include "visitors/SelectAllLayersVisitor.h"
#include "visitors/SelectAllVisitor.h"
#include "visitors/SubSelectAllVisitor.h"
#include "visitors/UniqueNameVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

TEST(InfoVisitor, GathersEveryObjectAndCountsPagesAndModeSpreads)
{
    ModelSite site;
    InfoVisitor info(&site.doc, false, false, 0);
    EXPECT_EQ(info.VisitDocument(&site.doc), WALK_CONTINUE);
    EXPECT_EQ(Labels(info.GetSelection()), "m g g.a g.b left right p1 pasteboard");
    EXPECT_EQ(info.GetObjectsMet(), 8);
    EXPECT_EQ(info.GetModeSpreadsWalked(), 1);
    // Master, two page spreads and the pasteboard are page contents.
    EXPECT_EQ(info.GetPagesWalked(), 4);
    EXPECT_EQ(info.GetFramesMet(), 0);
}

TEST(InfoVisitor, AMasterMetThroughTwoPagesIsHeldOnceUnlessDuplicatesAreAllowed)
{
    ModelSite site;
    for (const bool duplicates : {false, true}) {
        InfoVisitor info(&site.doc, duplicates, false, 0);
        info.VisitRepeatedItems(site.p0, false);
        const Selection& s = info.GetSelection();
        int masters = 0;
        for (int i = 0; i < s.GetCount(); ++i)
            masters += s.GetObjectAt(i)->GetLabel() == L"m";
        EXPECT_EQ(masters, duplicates ? 2 : 1) << duplicates;
    }
}

TEST(InfoVisitorEx, GathersTheGroupAndItsMembersOnlyWhenEnteringGroups)
{
    ModelSite site;
    for (const bool enter : {false, true}) {
        InfoVisitorEx info(&site.doc, false, false, enter, 0);
        info.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(info.GetSelection()), enter ? "g g.a g.b left right" : "g left right") << enter;
    }
}

TEST(OnPageVisitor, GathersTopLevelObjectsOfOnePageAndLayer)
{
    ModelSite site;
    Layer* second = site.AddLayer(L"second layer");
    struct Case {
        int page;
        Layer* layer;
        const char* expected;
    } const cases[] = {
        {0, nullptr, "g left second layer"},
        {1, nullptr, "right"},
        {0, second, "second layer"},
    };
    for (const Case& c : cases) {
        OnPageVisitor visitor(site.p0, site.p0->GetPage(c.page), c.layer, true);
        visitor.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(visitor.GetSelection()), c.expected) << c.page;
    }
}

TEST(FindVisitors, StopAtTheFirstMatch)
{
    ModelSite site;
    DrawObject* gb = site.group->GetLastChild() ? DrawObject::AsDrawObject(site.group->GetLastChild()) : nullptr;
    ASSERT_NE(gb, nullptr);
    EXPECT_TRUE(IsObjectInDocument(&site.doc, gb));
    auto stray = std::make_unique<QuickShape>();
    EXPECT_FALSE(IsObjectInDocument(&site.doc, stray.get()));

    // Two objects with one id: the first in walk order is the answer, and
    // the walk stops there.
    gb->SetObjectID(L"id-1");
    DrawObject::AsDrawObject(site.p0->GetTopLayer()->GetLastChild())->SetObjectID(L"id-1");
    EXPECT_EQ(FindObjectById(L"id-1", site.p0), gb);
    EXPECT_EQ(FindObjectById(L"id-2", site.p0), nullptr);
    // Objects of the masters under the spread's pages are searched too.
    DrawObject::AsDrawObject(site.master->GetFirstLayer()->GetFirstChild())->SetObjectID(L"on-master");
    EXPECT_NE(FindObjectById(L"on-master", site.p1), nullptr);
}

TEST(NameVisitors, NamesAndLabelsAreCaseSensitive)
{
    ModelSite site;
    DrawObject* left = DrawObject::AsDrawObject(site.p0->GetTopLayer()->GetFirstChild()->GetNextSibling());
    left->SetObjectName(L"Picture");
    struct Case {
        const wchar_t* candidate;
        bool unique;
    } const cases[] = {{L"Picture", false}, {L"picture", true}, {L"", true}};
    for (const Case& c : cases) {
        UniqueNameVisitor v(c.candidate);
        v.VisitDocument(&site.doc);
        EXPECT_EQ(v.IsUnique(), c.unique);
    }

    // A group bearing the label is found; its member with the same label only
    // when groups are entered.
    DrawObject::AsDrawObject(site.group->GetFirstChild())->SetLabel(L"g");
    for (const bool enter : {false, true}) {
        Selection found(&site.doc);
        ObjectLabelVisitor v(L"g", &found, enter);
        v.VisitDocument(&site.doc);
        EXPECT_EQ(found.GetCount(), enter ? 2 : 1);
    }
    Selection none(&site.doc);
    ObjectLabelVisitor upper(L"G", &none, true);
    upper.VisitDocument(&site.doc);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(NameVisitors, CreateNameKeepsExistingNames)
{
    ModelSite site;
    DrawObject* left = DrawObject::AsDrawObject(site.p0->GetTopLayer()->GetFirstChild()->GetNextSibling());
    left->SetObjectName(L"Kept");
    CreateNameVisitor names;
    names.VisitDocument(&site.doc);
    EXPECT_EQ(left->GetObjectName(), L"Kept");
    // Shapes have a base word: the others were given names, all different.
    std::set<std::wstring> seen;
    InfoVisitor all(&site.doc, false, false, 0);
    all.VisitDocument(&site.doc);
    for (int i = 0; i < all.GetSelection().GetCount(); ++i) {
        const DrawObject* o = all.GetSelection().GetObjectAt(i);
        if (o->GetNameBase().empty())
            continue;
        EXPECT_FALSE(o->GetObjectName().empty()) << std::string(o->GetLabel().begin(), o->GetLabel().end());
        EXPECT_TRUE(seen.insert(o->GetObjectName()).second);
    }
}

TEST(SelectAllVisitor, FollowsTheLayerRulesOfSelection)
{
    ModelSite site;
    ScopedAppSettings settings;
    const LayerInfo* current = site.p0->GetTopLayer()->GetInfo().get();
    Layer* second = site.AddLayer(L"second layer");
    ASSERT_NE(second->GetInfo().get(), current);
    struct Case {
        bool editAll, includeAll, includeHidden, secondHidden, secondLocked;
        const char* expected;
    } const cases[] = {
        {true, false, false, false, false, "g left right second layer"},
        {false, false, false, false, false, "g left right"},
        {false, true, false, false, false, "g left right second layer"},
        {true, false, false, true, false, "g left right"},
        {true, false, true, true, false, "g left right second layer"},
        {true, false, true, true, true, "g left right"},
    };
    for (const Case& c : cases) {
        settings.settings.Set(L"Edit All Layers", c.editAll);
        second->GetInfo()->SetVisible(!c.secondHidden);
        second->GetInfo()->SetLocked(c.secondLocked);
        SelectAllVisitor v(&site.doc, c.includeAll, c.includeHidden);
        v.SetCurrentLayer(current);
        v.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(v.GetSelection()), c.expected) << c.editAll << c.includeAll << c.includeHidden;
    }
}

TEST(SelectAllVisitor, WithoutAllSpreadsADocumentWalkTakesOnlyThePasteboard)
{
    ModelSite site;
    SelectAllVisitor v(&site.doc, true, false);
    v.SetAllSpreads(false);
    v.VisitDocument(&site.doc);
    EXPECT_EQ(Labels(v.GetSelection()), "pasteboard");
}

TEST(SelectAllVisitors, LayersAndGroupMembers)
{
    ModelSite site;
    site.AddLayer(L"second layer");
    int layerCount = 0;
    for (Layer* l = site.p0->GetFirstLayer(); l; l = site.p0->GetNextLayer(l))
        ++layerCount;
    SelectAllLayersVisitor layers(&site.doc);
    layers.VisitPageContent(site.p0);
    EXPECT_EQ(layers.GetSelection().GetCount(), layerCount);
    EXPECT_EQ(layers.GetObjectsMet(), layerCount); // their objects were not walked

    // A nested group: only the direct members are taken.
    Group(site.group, L"inner");
    Shape(site.group->GetLastChild(), L"inner.a");
    SubSelectAllVisitor members(&site.doc);
    members.VisitGroupObject(site.group);
    EXPECT_EQ(members.GetContainer(), site.group);
    EXPECT_EQ(Labels(members.GetSelection()), "g.a g.b inner");
}


TEST(InfoVisitor, SkipsObjectsAnchoredInTextWithTheirChildrenWhenAsked)
{
    InlineGlyph glyph;
    ModelSite site;
    site.group->SetInlineHolder(&glyph);
    for (const bool skip : {false, true}) {
        InfoVisitor info(&site.doc, false, skip, 0);
        info.VisitPageContent(site.p0);
        EXPECT_EQ(Labels(info.GetSelection()), skip ? "left right" : "g g.a g.b left right") << skip;
    }
    site.group->SetInlineHolder(nullptr);
}
