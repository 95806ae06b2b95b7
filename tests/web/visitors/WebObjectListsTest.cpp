// The lists of a site's inline frames, search result frames and search
// boxes. Their kinds have no page objects yet: shapes that reach those
// kinds' visit operations stand in for them.
#include "WebSite.h"
#include "web/KindStandIns.h"

#include "attributes/WebPageProperties.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "web/visitors/ActiveIFrameVisitor.h"
#include "web/visitors/SiteSearchQueryVisitor.h"

#include <string>
#include <vector>

using namespace vt::test;

namespace {

using Kind = KindStandIn::Kind;

KindStandIn* Add(Tree* parent, Kind kind, const wchar_t* id)
{
    auto* object = new KindStandIn(kind);
    object->SetObjectID(id);
    object->SetLabel(id);
    parent->AppendChild(object);
    return object;
}

struct FramedSite : WebSite {
    FramedSite()
    {
        RegisterSiteTreeClasses();
        home->GetWebPageProperties().SetTitleText(L"Welcome");
        about->GetWebPageProperties().SetTitleText(L"About us");
        about->GetWebPageProperties().SetFileName(L"about.html");
        WebSiteProperties::Ensure(doc);
        // The master's frame shows on both pages; an unnamed frame is no target.
        Add(master, Kind::kInlineFrame, L"banner");
        Add(home, Kind::kInlineFrame, L"news");
        Add(home, Kind::kInlineFrame, L"");
        Add(Put(about, new GroupObject, L"group"), Kind::kInlineFrame, L"map");
        Add(about, Kind::kSearchResults, L"");
        Add(about, Kind::kSearchBox, L"box1");
        Add(home, Kind::kSearchBox, L"box2");
    }
};

std::vector<std::wstring> Listed(const ActiveIFrameVisitor& list)
{
    std::vector<std::wstring> out;
    for (const ActiveIFrameVisitor::Item& item : list.GetItems())
        out.push_back(std::to_wstring(item.spreadIndex) + L" " + item.pageName + L" " + item.frameName + L" " +
                      item.object->GetLabel());
    return out;
}

} // namespace

TEST(ActiveIFrameVisitor, NamedFramesOrSearchResultsPageByPage)
{
    FramedSite site;
    struct Case {
        const char* name;
        bool includeSearch, excludeFrames, asFileNames;
        std::vector<std::wstring> expected;
    };
    const Case cases[] = {
        {"link targets", false, false, false,
         {L"0 Welcome banner banner", L"0 Welcome news news", L"1 About us banner banner", L"1 About us map map"}},
        {"by file name", false, false, true,
         {L"0 index.html banner banner", L"0 index.html news news", L"1 about.html banner banner",
          L"1 about.html map map"}},
        {"search results", true, true, false, {L"1 About us  "}},
        {"both", true, false, false,
         {L"0 Welcome banner banner", L"0 Welcome news news", L"1 About us banner banner", L"1 About us map map",
          L"1 About us  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActiveIFrameVisitor list(c.includeSearch, c.excludeFrames, c.asFileNames);
        EXPECT_EQ(list.VisitDocument(&site.doc), WALK_CONTINUE);
        EXPECT_EQ(Listed(list), c.expected);
    }

    // One spread alone: its own objects, not its master's.
    ActiveIFrameVisitor one(true, false, false);
    EXPECT_EQ(one.ListSpread(&site.doc, site.about), WALK_CONTINUE);
    EXPECT_EQ(Listed(one), (std::vector<std::wstring>{L"1 About us map map", L"1 About us  "}));
}

TEST(SiteSearchQueryVisitor, SearchBoxesInWalkOrder)
{
    FramedSite site;
    SiteSearchQueryVisitor boxes;
    EXPECT_EQ(boxes.VisitDocument(&site.doc), WALK_CONTINUE);
    std::vector<std::wstring> labels;
    for (DrawObject* box : boxes.GetQueryObjects())
        labels.push_back(box->GetLabel());
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"box2", L"box1"}));
}
