// The drop-down navigation bar: the list and button it builds from the site,
// how it follows the site, and what the export writes for it.
#include "../../../document/DocumentFileSupport.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/MoveWebPageCmd.h"
#include "document/core/GeneratedObjectRefresh.h"
#include "document/core/IHintHandler.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "objects/shapes/GroupObject.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"
#include "web/objects/navbars/ComboboxNavBarHtml.h"
#include "web/objects/navbars/ComboboxNavBarObject.h"
#include "web/objects/navbars/NavBarRefresher.h"
#include "web/objects/navbars/RefreshVisitor.h"
#include "web/objects/navbars/RegisterNavBarClasses.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "objects/ObjectPosition.h"

#include <gtest/gtest.h>

namespace {

class ComboboxNavBar : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        RegisterSiteTreeClasses();
        RegisterNavBarClasses();
    }

    // Pages "Home", "About", "Team", "Jobs": Team below About, Jobs below Team.
    void SetUp() override
    {
        vt::test::BuildSite(doc, 4, 0);
        const wchar_t* names[] = {L"Home", L"About", L"Team", L"Jobs"};
        for (int i = 0; i < 4; ++i)
            doc.GetSpread(i)->GetWebPageProperties().SetPageName(names[i]);
        WebSiteProperties& site = *WebSiteProperties::Ensure(doc);
        site.InsertNode(Top(site, 2), Top(site, 1), true, true, false);
        site.InsertNode(Top(site, 2), Top(site, 1)->GetFirstChildNode(), true, true, false);
    }

    static WebTree* Top(WebSiteProperties& site, int index)
    {
        WebTree* n = site.GetRoot().GetFirstChildNode();
        while (n && index-- > 0)
            n = n->GetNextSiblingNode();
        return n;
    }

    // A bar placed on the page of the given spread.
    ComboboxNavBarObject* PlaceBar(int page)
    {
        auto* bar = new ComboboxNavBarObject;
        doc.GetSpread(page)->GetTopLayer()->AppendChild(bar);
        bar->Transform(O2DLtTranslate(72000, 36000));
        return bar;
    }

    static WebFormComboboxObject& ListOf(ComboboxNavBarObject& bar)
    {
        auto* list = dynamic_cast<WebFormComboboxObject*>(bar.GetFirstChild());
        EXPECT_NE(list, nullptr);
        return *list;
    }

    KendrelDoc doc;
};

std::wstring Names(const WebFormComboboxObject& list)
{
    std::wstring out;
    for (const auto& item : list.GetOptions()) {
        out += (out.empty() ? L"" : L"|") + item.name;
        if (item.selected)
            out += L"*";
        if (item.disabled)
            out += L"-";
    }
    return out;
}

} // namespace

TEST_F(ComboboxNavBar, BuildsItsListAndButtonFromTheSite)
{
    ComboboxNavBarObject& bar = *PlaceBar(1);
    bar.RebuildContent(false);
    EXPECT_TRUE(bar.IsUpToDate());
    // The page the bar stands on is chosen; children are indented two spaces
    // for every ancestor.
    EXPECT_EQ(Names(ListOf(bar)), L"Home|About*|  Team|    Jobs");
    auto* button = dynamic_cast<WebFormButtonObject*>(bar.GetFirstChild()->GetNextSibling());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), L"Go");
    EXPECT_EQ(bar.GetFirstChild()->GetNextSibling()->GetNextSibling(), nullptr);
    const CRect list = ListOf(bar).GetLocalTransform().Applied(ListOf(bar).GetBBox(true));
    const CRect go = button->GetLocalTransform().Applied(button->GetBBox(true));
    EXPECT_EQ(go.left, list.right + ComboboxNavBarObject::kButtonGap);
    EXPECT_EQ(go.top, 0);

    // Without the button, without indents and without child pages.
    bar.SetIncludeButton(false);
    bar.SetIndentChildren(false);
    bar.RebuildContent(false);
    EXPECT_EQ(Names(ListOf(bar)), L"Home|About*|Team|Jobs");
    EXPECT_EQ(bar.GetFirstChild()->GetNextSibling(), nullptr);
    bar.SetIncludeChildren(false);
    bar.RebuildContent(false);
    EXPECT_EQ(Names(ListOf(bar)), L"Home|About*");
}

TEST_F(ComboboxNavBar, FollowsTheSiteAndKeepsItsAnchorAndSize)
{
    ComboboxNavBarObject& bar = *PlaceBar(0);
    bar.SetAnchorPoint(NavBarObject::kBottomRight);
    bar.RebuildContent(false);
    const CRect before = bar.GetPlacedBox();
    ASSERT_FALSE(before.IsRectEmpty());

    // A renamed page puts the bar out of date; the rebuild keeps the bottom
    // right corner where it was while the list grows.
    doc.GetSpread(2)->GetWebPageProperties().SetPageName(L"The whole team, with a long name");
    EXPECT_FALSE(bar.IsUpToDate());
    bar.EnsureUpToDate();
    EXPECT_TRUE(bar.IsUpToDate());
    EXPECT_EQ(Names(ListOf(bar)), L"Home*|About|  The whole team, with a long name|    Jobs");
    const CRect after = bar.GetPlacedBox();
    EXPECT_GT(after.Width(), before.Width());
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);

    // Scaling leaves the size alone, moving moves it.
    bar.Transform(O2DLtScale(3, 2), true);
    EXPECT_EQ(bar.GetPlacedBox(), after);
    bar.Transform(O2DLtTranslate(1000, 2000));
    EXPECT_EQ(bar.GetPlacedBox(), CRect(after.left + 1000, after.top + 2000, after.right + 1000, after.bottom + 2000));

    // A bar in no document is not rebuilt.
    ComboboxNavBarObject loose;
    loose.RebuildContent(false);
    EXPECT_EQ(loose.GetFirstChild(), nullptr);
}

TEST_F(ComboboxNavBar, ACopyComesOnlyFromAnotherComboBar)
{
    ComboboxNavBarObject source;
    source.SetIndentChildren(false);
    source.SetAnchorPoint(NavBarObject::kCentre);
    ComboboxNavBarObject copy;
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.GetIndentChildren());
    EXPECT_EQ(copy.GetAnchorPoint(), NavBarObject::kCentre);
    EXPECT_EQ(copy.GetCategoryId(), ComboboxNavBarObject::kCategory);
    ComboboxNavBarObject untouched;
    untouched.CopyFrom(WebFormButtonObject());
    EXPECT_TRUE(untouched.GetIndentChildren());
    EXPECT_EQ(untouched.GetAnchorPoint(), NavBarObject::kTopLeft);
}

TEST(ComboboxNavBarHtml, EveryTextIsEscapedWhereItLands)
{
    using namespace ComboboxNavBarHtml;
    std::vector<Option> options(3);
    options[0].name = L"Home & <b>away</b>";
    options[0].href = L"index.html?a=1&b=\"2\"";
    options[0].selected = true;
    options[1].name = L"Closed";
    options[2].name = L"Child";
    options[2].depth = 2;
    options[2].href = L"child.html";
    options[2].target = L"'); alert(1); ('</script>";
    const Markup m = Write(L"nav_1\"; evil()", options, false, true, L"Go", 65001);

    // The id becomes a plain script name everywhere it is used.
    EXPECT_EQ(ScriptName(L"nav_1\"; evil()"), L"nav_1___evil__");
    EXPECT_EQ(ScriptName(L"9lives"), L"_9lives");
    EXPECT_EQ(ScriptName(L""), L"navbar");
    EXPECT_EQ(m.body.find(L"evil()"), std::wstring::npos);
    EXPECT_NE(m.body.find(L"<select id=\"nav_1___evil___combo\" size=\"1\" onchange=\"nav_1___evil___Go(this)\">"),
              std::wstring::npos);
    EXPECT_NE(m.body.find(L"<option value=\"index.html?a=1&amp;b=&quot;2&quot;\" SELECTED>Home &amp; &lt;b&gt;away"),
              std::wstring::npos);
    EXPECT_NE(m.body.find(L"<option value=\"\" DISABLED>Closed</option>"), std::wstring::npos);
    EXPECT_NE(m.body.find(L">&nbsp;&nbsp;&nbsp;&nbsp;Child</option>"), std::wstring::npos);
    // Differing targets make the array; a target cannot end its string or the script.
    EXPECT_NE(m.script.find(L"var nav_1___evil___target = ["), std::wstring::npos);
    EXPECT_EQ(m.script.find(L"</script>"), std::wstring::npos);
    EXPECT_NE(m.script.find(L"'\\'); alert(1); (\\'"), std::wstring::npos);
    EXPECT_NE(m.script.find(L"function nav_1___evil___Go(list)"), std::wstring::npos);

    // With the button the list is found by its id; one target needs no array.
    for (Option& o : options)
        o.target = L"_blank";
    const Markup withButton = Write(L"bar", options, true, false, L"Go", 65001);
    EXPECT_NE(withButton.script.find(L"function bar_Go()"), std::wstring::npos);
    EXPECT_NE(withButton.script.find(L"document.getElementById('bar_combo')"), std::wstring::npos);
    EXPECT_EQ(withButton.script.find(L"bar_target"), std::wstring::npos);
    EXPECT_NE(withButton.body.find(L"<input type=\"button\" id=\"bar_btn\" value=\"Go\" onclick=\"bar_Go()\">"),
              std::wstring::npos);
    EXPECT_EQ(withButton.body.find(L"&nbsp;"), std::wstring::npos);

    // No pages: no script, and nothing calls one.
    const Markup empty = Write(L"bar", {}, true, true, L"Go", 65001);
    EXPECT_TRUE(empty.script.empty());
    EXPECT_EQ(empty.body.find(L"bar_Go"), std::wstring::npos);
}

TEST(ComboboxNavBarHtml, OnlyTopLevelPagesWithALinkAreResolved)
{
    HyperlinkTree top;
    top.SetTitle(L"Top");
    top.SetType(Hyperlink::kTitleOnly);
    auto child = std::make_unique<HyperlinkTree>();
    child->SetTitle(L"Child");
    top.AppendChild(std::move(child));
    int resolved = 0;
    const auto options = ComboboxNavBarHtml::CollectOptions(&top, &top, [&](const HyperlinkTree& e, std::wstring& t) {
        ++resolved;
        t = L"_self";
        return L"p/" + e.GetTitle() + L".html";
    });
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(options[0].href.empty());
    EXPECT_FALSE(options[0].selected) << "a page without an address is never the choice";
    EXPECT_EQ(options[1].href, L"p/Child.html");
    EXPECT_EQ(options[1].depth, 1);
}

namespace {

// What a view hears: the objects it is told to redraw.
struct RedrawLog : IHintHandler {
    std::vector<CObject*> redrawn;
    void OnUpdateHint(int hint, CObject* object) override
    {
        if (hint == KendrelDoc::HINT_EFFECTS_RENDERED)
            redrawn.push_back(object);
    }
};

} // namespace

TEST_F(ComboboxNavBar, BarsOnTheCanvasFollowTheSiteCommands)
{
    NavBarRefresher::Install();
    ComboboxNavBarObject& bar = *PlaceBar(0);
    bar.RebuildContent(false);
    RedrawLog views;
    doc.AddHintHandler(&views);

    // Jobs moves up beside Home: the site command's own hints rebuild the
    // bar, and the views are told to redraw it.
    WebSiteProperties& site = *WebSiteProperties::Ensure(doc);
    WebTree* jobs = Top(site, 1)->GetFirstChildNode()->GetFirstChildNode();
    MoveWebPageCmd move(&doc, jobs, Top(site, 0), false, false, true);
    move.Do();
    EXPECT_TRUE(bar.IsUpToDate());
    EXPECT_EQ(Names(ListOf(bar)), L"Home*|Jobs|About|  Team");
    ASSERT_FALSE(views.redrawn.empty());
    EXPECT_EQ(views.redrawn.back(), &bar);
    move.Undo();
    EXPECT_EQ(Names(ListOf(bar)), L"Home*|About|  Team|    Jobs");

    // Other hints leave a stale bar alone; a site hint rebuilds it.
    doc.GetSpread(1)->GetWebPageProperties().SetPageName(L"Us");
    doc.OnHint(KendrelDoc::HINT_TEXT_CHANGED, nullptr);
    EXPECT_FALSE(bar.IsUpToDate());
    EXPECT_EQ(NavBarRefresher::FindStaleBars(doc), std::vector<NavBarObject*>{&bar});
    doc.OnHint(57, &doc);
    EXPECT_EQ(Names(ListOf(bar)), L"Home*|Us|  Team|    Jobs");
    EXPECT_TRUE(NavBarRefresher::FindStaleBars(doc).empty());

    doc.RemoveHintHandler(&views);
    SetGeneratedObjectRefresh(nullptr);
}

TEST_F(ComboboxNavBar, StaleBarsAreFoundInGroupsAndOnLayersThatDoNotPrint)
{
    ComboboxNavBarObject& fresh = *PlaceBar(0);
    fresh.RebuildContent(false);
    // A stale bar in a group, and one on a layer that does not print.
    auto* group = new GroupObject;
    doc.GetSpread(1)->GetTopLayer()->AppendChild(group);
    auto* grouped = new ComboboxNavBarObject;
    group->AppendChild(grouped);
    auto* hidden = new Layer(std::make_shared<LayerInfo>(L"Drafts"));
    hidden->GetInfo()->SetPrintable(false);
    doc.GetSpread(2)->AppendChild(hidden);
    auto* drafted = new ComboboxNavBarObject;
    hidden->AppendChild(drafted);

    RefreshVisitor find;
    EXPECT_EQ(find.VisitDocument(&doc), WALK_CONTINUE);
    EXPECT_EQ(find.GetStaleBars(), (std::vector<NavBarObject*>{grouped, drafted}));
    EXPECT_EQ(NavBarRefresher::FindStaleBars(doc), (std::vector<NavBarObject*>{grouped, drafted}));
    EXPECT_EQ(NavBarRefresher::RefreshDocument(doc), 2);
    EXPECT_TRUE(grouped->IsUpToDate());
    EXPECT_TRUE(drafted->IsUpToDate());
    EXPECT_TRUE(NavBarRefresher::FindStaleBars(doc).empty());
}

TEST_F(ComboboxNavBar, UndoingAMoveAfterTheBarRebuiltLeavesItsNewItemsAlone)
{
    ComboboxNavBarObject& bar = *PlaceBar(0);
    bar.RebuildContent(false);
    // A move's snapshot holds the bar and the items it has now.
    const double x = bar.GetTransform().GetM13();
    std::unique_ptr<ObjectPosition> before = bar.CreatePosition(true);
    bar.Transform(O2DLtTranslate(5000, 0));
    // The site changes: the bar builds new items in place of those.
    doc.GetSpread(2)->GetWebPageProperties().SetPageName(L"Crew");
    bar.EnsureUpToDate();
    int children = 0;
    for (Tree* c = bar.GetFirstChild(); c; c = c->GetNextSibling())
        ++children;

    before->Apply(true);
    EXPECT_DOUBLE_EQ(bar.GetTransform().GetM13(), x) << "the bar goes back";
    int after = 0;
    for (Tree* c = bar.GetFirstChild(); c; c = c->GetNextSibling())
        ++after;
    EXPECT_EQ(after, children) << "the new items stay, no old one comes back";
    EXPECT_EQ(Names(ListOf(bar)), L"Home*|About|  Crew|    Jobs");
}
