#include "ModelSite.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "objects/Port.h"
#include "support/ScopedAppSettings.h"
#include "visitors/ConnectorValidateVisitor.h"
#include "visitors/DrawObjectListVisitor.h"
#include "visitors/GuideDragVisitor.h"
#include "visitors/GuideUnstickVisitor.h"
#include "visitors/InternalHyperlinkVisitor.h"
#include "visitors/MultiGuideStickVisitor.h"
#include "visitors/ObjectAnchorVisitor.h"
#include "visitors/ObjectHyperlinkVisitor.h"
#include "visitors/ObjectStyleArchiveVisitor.h"
#include "visitors/ObjectStyleIdResolver.h"
#include "visitors/ObjectStyleVisitor.h"
#include "visitors/PageHintVisitor.h"
#include "visitors/PageSizeChangeVisitor.h"
#include "visitors/GuideSides.h"
#include "visitors/WebTreeUpdateVisitor.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "objects/CPageHint.h"
#include "document/Page.h"
#include "web/objects/navtree/NavTreeOptions.h"

#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

DrawObject* ByLabel(Tree* root, const wchar_t* label)
{
    for (Tree* c = root->GetFirstChild(); c; c = c->GetNextSibling()) {
        DrawObject* d = DrawObject::AsDrawObject(c);
        if (d && d->GetLabel() == label)
            return d;
        if (DrawObject* below = ByLabel(c, label))
            return below;
    }
    return nullptr;
}

DrawObject* ByLabel(KendrelDoc& doc, const wchar_t* label)
{
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        if (DrawObject* d = ByLabel(doc.GetSpread(i), label))
            return d;
    return nullptr;
}

} // namespace

// left: 1000..2000 on both axes; its middle is 1500.
TEST(GuideVisitors, DragTakesObjectsHeldByTheGuideAndNeverGroupMembers)
{
    ModelSite site;
    DrawObject* left = ByLabel(site.doc, L"left");
    DrawObject* member = ByLabel(site.doc, L"g.a");
    struct Case {
        uint8_t sticky;
        bool vertical;
        int32_t position;
        bool taken;
    } const cases[] = {
        {4, true, 1000, true},   {8, true, 2000, true},  {32, true, 1500, true}, {4, true, 2000, false},
        {1, false, 1000, true},  {2, false, 2000, true}, {16, false, 1500, true}, {16, true, 1500, false},
        {32, true, 1501, false},
    };
    member->SetStickiness(4);
    for (const Case& c : cases) {
        left->SetStickiness(c.sticky);
        GuideDragVisitor drag(&site.doc, c.vertical, c.position);
        drag.VisitPageContent(site.p0);
        EXPECT_EQ(drag.GetSelection().Contains(left), c.taken) << int(c.sticky) << " at " << c.position;
        EXPECT_FALSE(drag.GetSelection().Contains(member));
    }
}

TEST(GuideVisitors, UnstickTakesAlignedSidesAndStickyOnesWhenAsked)
{
    ModelSite site;
    DrawObject* left = ByLabel(site.doc, L"left");
    left->SetStickiness(4);
    left->SetPossStickiness(8);
    for (const bool includeSticky : {false, true}) {
        GuideUnstickVisitor leftEdge(&site.doc, true, 1000, 4 | 8 | 32, includeSticky);
        leftEdge.VisitPageContent(site.p0);
        EXPECT_EQ(leftEdge.GetSelection().Contains(left), includeSticky);
        GuideUnstickVisitor rightEdge(&site.doc, true, 2000, 8, includeSticky);
        rightEdge.VisitPageContent(site.p0);
        EXPECT_TRUE(rightEdge.GetSelection().Contains(left));
    }
}

TEST(GuideVisitors, RestickHoldsOneEdgeAndRecordsTheOtherAsAligned)
{
    ModelSite site;
    ScopedAppSettings settings;
    DrawObject* left = ByLabel(site.doc, L"left");
    DrawObject* right = ByLabel(site.doc, L"right");
    right->SetStickiness(4); // only its middle touches a guide
    for (const bool sticky : {true, false}) {
        settings.settings.Set(L"Sticky Guides", sticky);
        MultiGuideStickVisitor stick(&site.doc);
        stick.AddGuide(true, 1000);
        stick.AddGuide(true, 2000);
        stick.AddGuide(false, 1500);
        stick.VisitPageContent(site.p0);
        EXPECT_EQ(left->GetStickiness(), sticky ? 4 | 16 : 0);
        EXPECT_EQ(left->GetPossStickiness(), sticky ? 8 : 4 | 8 | 16);
        EXPECT_EQ(right->GetStickiness(), sticky ? 16 : 0);
        EXPECT_EQ(right->GetPossStickiness(), sticky ? 0 : 16);
    }
}

TEST(LinkListingVisitors, ObjectLinksAndMenuTreesAreListedOncePerRun)
{
    ModelSite site;
    Hyperlink link;
    link.SetURL(L"https://example.org/");
    ByLabel(site.doc, L"left")->SetHyperlink(&link);
    ByLabel(site.doc, L"g.b")->SetHyperlink(&link);
    NavTreeOptions* menu = ByLabel(site.doc, L"right")->GetNavTreeOptions(true);
    menu->SetFactoryType(NavFactoryType::Custom);
    ByLabel(site.doc, L"p1")->GetNavTreeOptions(true)->SetFactoryType(NavFactoryType::ChildLevel);

    ObjectHyperlinkVisitor objects(0);
    InternalHyperlinkVisitor internal(0);
    for (int run = 0; run < 2; ++run) {
        objects.Run(&site.doc);
        internal.Run(&site.doc);
        EXPECT_EQ(Labels(objects.GetObjects()), "g.b left");
        ASSERT_EQ(internal.GetTrees().size(), 1u);
        EXPECT_EQ(internal.GetTrees()[0].object, ByLabel(site.doc, L"right"));
    }
}

TEST(ObjectAnchorVisitor, ListsNamedObjectsOrStopsAtTheNamedOne)
{
    ModelSite site;
    ByLabel(site.doc, L"left")->SetAnchorName(L"top");
    ByLabel(site.doc, L"g.a")->SetAnchorName(L"Top");
    ByLabel(site.doc, L"p1")->SetAnchorName(L"top");

    ObjectAnchorVisitor all(false);
    all.VisitDocument(&site.doc);
    ASSERT_EQ(all.GetCount(), 3);
    EXPECT_EQ(all.FindNextByName(L"top", nullptr, nullptr), ByLabel(site.doc, L"left"));
    EXPECT_EQ(all.FindNextByName(L"top", ByLabel(site.doc, L"left"), nullptr), ByLabel(site.doc, L"p1"));
    EXPECT_TRUE(all.HasOtherWithName(L"top", ByLabel(site.doc, L"left")));
    EXPECT_FALSE(all.HasOtherWithName(L"Top", ByLabel(site.doc, L"g.a")));

    ObjectAnchorVisitor named(L"top", false);
    EXPECT_EQ(named.VisitDocument(&site.doc), WALK_STOP);
    ASSERT_EQ(named.GetCount(), 1);
    EXPECT_EQ(named.GetObjectAt(0), ByLabel(site.doc, L"left"));
    EXPECT_EQ(named.GetObjectAt(1), nullptr);
}

TEST(ObjectStyleVisitors, MarkResolveAndDetach)
{
    ModelSite site;
    ObStyleSheet sheet;
    Kernel::CPtr<ObStyleCategory> category(new ObStyleCategory(L"Shapes", OCCryptoID::GenerateId(), false));
    Kernel::CPtr<ObStyle> used(new ObStyle);
    Kernel::CPtr<ObStyle> unused(new ObStyle);
    category->AddStyle(used);
    category->AddStyle(unused);
    sheet.AddCategory(category);
    unused->SetUsed(true);
    DrawObject* left = ByLabel(site.doc, L"left");
    DrawObject* right = ByLabel(site.doc, L"right");
    left->SetObjectStyle(used.get());
    right->SetObjectStyle(used.get());

    ObjectStyleArchiveVisitor mark(sheet);
    mark.VisitDocument(&site.doc);
    EXPECT_TRUE(used->IsUsed());
    EXPECT_FALSE(unused->IsUsed());

    // A placeholder with the stored key is replaced by the sheet's style; a
    // key the sheet does not know leaves the object without a style.
    Kernel::CPtr<ObStyle> placeholder(new ObStyle);
    placeholder->SetStyleItemId(used->GetStyleItemId());
    left->SetObjectStyle(placeholder.get());
    Kernel::CPtr<ObStyle> stranger(new ObStyle);
    right->SetObjectStyle(stranger.get());
    ObjectStyleIdResolver resolve(sheet);
    resolve.VisitDocument(&site.doc);
    EXPECT_EQ(left->GetObjectStyle(), used.get());
    EXPECT_EQ(right->GetObjectStyle(), nullptr);

    std::vector<DrawObject*> users;
    ObjectStyleVisitor detach(used.get(), &users, nullptr, true);
    detach.VisitDocument(&site.doc);
    EXPECT_EQ(Labels(users), "left");
    EXPECT_EQ(left->GetObjectStyle(), nullptr);
}

TEST(ConnectorValidateVisitor, RelinksPortsThatMeetAndNoOthers)
{
    ModelSite site;
    DrawObject* left = ByLabel(site.doc, L"left");
    DrawObject* right = ByLabel(site.doc, L"right");
    DrawObject* connector = ByLabel(site.doc, L"p1");
    // Ports in each object's own coordinates; left sits at (1000, 1000).
    // Away from the shape's own connection points (its corners and edge middles).
    auto* leftPort = new Port(left, CPoint(250, 100));
    left->AddUserPort(std::unique_ptr<Port>(leftPort));
    const CPoint onSpread = left->GetTotalTransform().Applied(CPoint(250, 100));
    // A second connector-like object on the same spread: move p1 there.
    connector->Unlink();
    site.p0->GetTopLayer()->AppendChild(connector);
    // Clear of left's own connection points.
    connector->Transform(O2DLtTranslate(0, 5000));
    const CPoint connectorLocal = connector->GetTotalTransform().GetInverse().Applied(onSpread);
    connector->AddUserPort(std::make_unique<Port>(connector, connectorLocal));
    right->AddUserPort(std::make_unique<Port>(right, CPoint(1, 1)));

    ConnectorValidateVisitor nested(connector);
    nested.VisitPageContent(site.p0);
    ASSERT_EQ(connector->GetLinkCount(), 1);
    EXPECT_EQ(connector->GetLink(0)->GetToObject(), left);
    ASSERT_EQ(left->GetLinkCount(), 1);
    EXPECT_EQ(left->GetLink(0)->GetToObject(), connector);
    EXPECT_EQ(right->GetLinkCount(), 0);
    // A second pass does not double the links.
    nested.VisitPageContent(site.p0);
    EXPECT_EQ(connector->GetLinkCount(), 1);
}

TEST(DrawObjectListVisitor, ListsObjectsOfAClass)
{
    ModelSite site;
    DrawObjectListVisitor groups(GroupObject::GetThisClass());
    groups.VisitDocument(&site.doc);
    EXPECT_EQ(Labels(groups.GetObjects()), "g");
    DrawObjectListVisitor all(nullptr);
    all.VisitPageContent(site.p1);
    EXPECT_EQ(Labels(all.GetObjects()), "p1");
}

TEST(PageSizeChangeVisitor, StretchesTopLevelObjectsAndKeepsProportionsWhenAsked)
{
    ModelSite site;
    DrawObject* left = ByLabel(site.doc, L"left");
    DrawObject* right = ByLabel(site.doc, L"right");
    DrawObject* member = ByLabel(site.doc, L"g.a");
    right->SetLabel(L"no resize");
    auto box = [](DrawObject* o) { return GuideSides::SpreadBounds(*o); };
    const CRect memberBefore = box(member);
    const CRect groupBefore = box(site.group);
    site.group->SetScaleOptions(ScaleOption::Proportional, ScaleOption::Proportional);
    const CRect rightBefore = box(right);

    PageSizeChangeVisitor change(&site.doc, CSize(20000, 10000), CSize(10000, 10000));
    change.VisitPageContent(site.p0);

    // Doubling the width: (1000, 1000, 2000, 2000) becomes twice as wide.
    EXPECT_EQ(box(left), CRect(2000, 1000, 4000, 2000));
    EXPECT_EQ(box(right), rightBefore);
    // The group keeps its size (factor 1) and is centred where a free
    // stretch would have put it; its member moves with it, once.
    const CRect groupAfter = box(site.group);
    EXPECT_EQ(groupAfter.Width(), groupBefore.Width());
    EXPECT_EQ(groupAfter.Height(), groupBefore.Height());
    EXPECT_EQ(groupAfter.CenterPoint().x, groupBefore.CenterPoint().x * 2);
    const CRect memberAfter = box(member);
    EXPECT_EQ(memberAfter.left - groupAfter.left, memberBefore.left - groupBefore.left);
}

namespace {

CPageHint* AddHint(Spread* spread, CPoint at, CPoint window = CPoint(0, 0))
{
    auto hint = std::make_unique<CPageHint>();
    hint->SetLocation(at);
    hint->SetWindowLocation(window);
    CPageHint* raw = hint.get();
    spread->AddPageHint(std::move(hint), false);
    return raw;
}

} // namespace

TEST(PageSizeChangeVisitor, PageHintsStretchWithThePage)
{
    ModelSite site;
    CPageHint* hint = AddHint(site.p0, CPoint(3000, 4000));
    PageSizeChangeVisitor change(&site.doc, CSize(20000, 5000), CSize(10000, 10000));
    change.VisitPageContent(site.p0);
    EXPECT_EQ(hint->GetLocation(), CPoint(6000, 2000));
}

TEST(PageHintVisitor, GathersTheHintsOnThePageRelativeToItsCornerAndWalksNoObjects)
{
    ModelSite site;
    const Page& page = *site.p0->GetPage(1);
    const CRect r = page.GetRect();
    const CPoint corner(r.left, r.top);
    CPageHint* onLeftEdge = AddHint(site.p0, corner, corner + CPoint(500, 200));
    CPageHint* inside = AddHint(site.p0, CPoint(r.right - 1, r.bottom - 1));
    CPageHint* onRightEdge = AddHint(site.p0, CPoint(r.right, r.top + 10));
    CPageHint* onBottomEdge = AddHint(site.p0, CPoint(r.left + 10, r.bottom));
    CPageHint* firstPage = AddHint(site.p0, CPoint(r.left - 1, r.top));

    PageHintVisitor lift(page);
    EXPECT_EQ(lift.VisitPageContent(site.p0), WALK_SKIP_CHILDREN);
    ASSERT_EQ(lift.GetCount(), 2);
    EXPECT_EQ(lift.GetAt(0), onLeftEdge);
    EXPECT_EQ(lift.GetAt(1), inside);
    EXPECT_EQ(onLeftEdge->GetLocation(), CPoint(0, 0));
    EXPECT_EQ(onLeftEdge->GetWindowLocation(), CPoint(500, 200));
    EXPECT_EQ(inside->GetLocation(), CPoint(r.Width() - 1, r.Height() - 1));
    // What is not gathered stays where it was.
    EXPECT_EQ(onRightEdge->GetLocation(), CPoint(r.right, r.top + 10));
    EXPECT_EQ(onBottomEdge->GetLocation(), CPoint(r.left + 10, r.bottom));
    EXPECT_EQ(firstPage->GetLocation(), CPoint(r.left - 1, r.top));
}

namespace {

// The site tree of a test: three pages, the first the home page.
class ThreePageSite : public INavSiteSource {
public:
    bool HasSiteTree() const override { return hasTree; }
    Node GetRoot() const override { return &root; }
    Node GetHomePage() const override { return hasTree ? &pages[0] : nullptr; }
    Node GetParent(Node) const override { return &root; }
    Node GetFirstChild(Node) const override { return nullptr; }
    Node GetNextSibling(Node) const override { return nullptr; }
    Node GetPreviousSibling(Node) const override { return nullptr; }
    bool IsInNavigation(Node) const override { return true; }
    bool IsPage(Node) const override { return true; }
    bool IsEmptyExternalLink(Node) const override { return false; }
    std::unique_ptr<HyperlinkTree> MakeItem(Node) const override { return nullptr; }
    int32_t GetPageId(Node) const override { return 0; }
    void ListAnchors(Node, std::vector<NavAnchor>&) const override {}
    uint64_t GetNodeId(Node node) const override
    {
        for (int i = 0; i < 3; ++i)
            if (node == &pages[i])
                return 100 + i;
        return 0;
    }
    Node FindNode(uint64_t id) const override { return id >= 100 && id < 103 ? &pages[id - 100] : nullptr; }

    int root = 0;
    int pages[3] = {};
    bool hasTree = true;
};

} // namespace

TEST(WebTreeUpdateVisitor, RetiesToTheReplacementOrHomeAndBackOnUndo)
{
    ModelSite site;
    ThreePageSite tree;
    auto tie = [&](const wchar_t* label, NavFactoryType type, int page) {
        NavTreeOptions* options = ByLabel(site.doc, label)->GetNavTreeOptions(true);
        options->SetFactoryType(type);
        options->SetConnection(tree, &tree.pages[page]);
        return options;
    };
    NavTreeOptions* same = tie(L"left", NavFactoryType::SameAsPage, 2);
    NavTreeOptions* children = tie(L"right", NavFactoryType::ChildrenOfPage, 2);
    NavTreeOptions* other = tie(L"p1", NavFactoryType::SameAsPage, 1);
    NavTreeOptions* custom = tie(L"g.a", NavFactoryType::Custom, 2);

    WebTreeUpdateVisitor update(&site.doc, tree);
    update.SetNodes(&tree.pages[2], &tree.pages[1]);
    update.Collect();
    EXPECT_EQ(update.GetTiedObjects().size(), 2u);
    EXPECT_EQ(same->GetConnectionId(), 101u);
    EXPECT_EQ(children->GetConnectionId(), 101u);
    EXPECT_EQ(other->GetConnectionId(), 101u);
    EXPECT_EQ(custom->GetConnectionId(), 102u); // not a tied kind

    update.Untie();
    EXPECT_EQ(same->GetConnectionId(), 102u);
    EXPECT_EQ(children->GetConnectionId(), 102u);
    // Redo without walking again: the same objects follow.
    update.Retie();
    EXPECT_EQ(same->GetConnectionId(), 101u);

    // No replacement: the home page; a site without a tree unties them.
    WebTreeUpdateVisitor home(&site.doc, tree);
    home.SetNodes(&tree.pages[1], nullptr);
    home.Collect();
    EXPECT_EQ(same->GetConnectionId(), 100u);
    EXPECT_EQ(other->GetConnectionId(), 100u);
    tree.hasTree = false;
    home.Retie();
    EXPECT_EQ(same->GetConnectionId(), 0u);
    EXPECT_EQ(same->GetConnection(), nullptr);
}
