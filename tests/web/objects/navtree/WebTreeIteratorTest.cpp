#include "web/objects/navtree/WebTreeIterator.h"

#include "FakeSite.h"
#include "web/objects/navtree/NavTreeOptions.h"

#include <gtest/gtest.h>

namespace {

// Home, About (Team, Jobs), Products (Hidden: not in navigation), Contact.
struct Site : FakeSite {
    FakeNode* home = Add(L"Welcome");
    FakeNode* about = Add(L"About");
    FakeNode* team = Add(L"Team", about);
    FakeNode* jobs = Add(L"Jobs", about);
    FakeNode* products = Add(L"Products");
    FakeNode* hidden = Add(L"Hidden", products);
    FakeNode* contact = Add(L"Contact");
    Site() { hidden->inNavigation = false; }
};

NavTreeOptions Options(NavFactoryType type)
{
    NavTreeOptions o;
    o.SetFactoryType(type);
    o.SetCustomHomeText(L"HOME");
    o.SetCustomPrevText(L"PREV");
    o.SetCustomNextText(L"NEXT");
    o.SetCustomUpText(L"UP");
    return o;
}

std::wstring List(const INavSiteSource& site, NavTreeOptions options, const void* page)
{
    WebTreeIterator walk(&site, options, page);
    return Dump(walk.GetFirst());
}

} // namespace

TEST(WebTreeIterator, ListsByKind)
{
    Site s;
    struct Case {
        NavFactoryType type;
        const void* page;
        const wchar_t* expected;
    } cases[] = {
        {NavFactoryType::TopLevel, s.team, L"Welcome About(Team Jobs) Products Contact"},
        {NavFactoryType::ParentLevel, s.team, L"Welcome About(Team Jobs) Products Contact"},
        {NavFactoryType::ParentLevel, s.about, L"Welcome About(Team Jobs) Products Contact"},
        {NavFactoryType::SameLevel, s.jobs, L"Team Jobs"},
        {NavFactoryType::ChildLevel, s.about, L"Team Jobs"},
        {NavFactoryType::Home, s.jobs, L"HOME"},
        {NavFactoryType::Up, s.jobs, L"UP(Team Jobs)"},
        {NavFactoryType::Breadcrumb, s.jobs, L"About(Team Jobs) Jobs"},
        {NavFactoryType::PreviousAndNext, s.about, L"PREV NEXT"},
        {NavFactoryType::Previous, s.contact, L"PREV"},
        {NavFactoryType::Next, s.contact, L"NEXT!"},
        {NavFactoryType::Custom, s.about, L""}, // walks its own tree, and has none
        {NavFactoryType::Slider, s.about, L"HOME"}, // no list of its own: the home page stands in
    };
    for (const Case& c : cases)
        EXPECT_EQ(List(s, Options(c.type), c.page), c.expected) << static_cast<int>(c.type);

    NavTreeOptions back = Options(NavFactoryType::Back);
    back.SetCustomBackText(L"BACK");
    WebTreeIterator walk(&s, back, s.about);
    ASSERT_NE(walk.GetFirst(), nullptr);
    EXPECT_EQ(Dump(walk.GetFirst()), L"BACK");
    EXPECT_EQ(walk.GetFirst()->GetURL(), L"javascript:history.back()");
}

TEST(WebTreeIterator, CurrentAndHomeItemsAreFound)
{
    Site s;
    NavTreeOptions top = Options(NavFactoryType::TopLevel);
    WebTreeIterator walk(&s, top, s.jobs);
    ASSERT_NE(walk.GetCurrent(), nullptr);
    EXPECT_EQ(walk.GetCurrent()->GetTitle(), L"Jobs");
    ASSERT_NE(walk.GetHome(), nullptr);
    EXPECT_EQ(walk.GetHome()->GetTitle(), L"Welcome");
    EXPECT_TRUE(walk.AnyHasChildren());
    EXPECT_EQ(walk.GetCursor(), walk.GetFirst());
    int count = 1;
    while (!walk.IsLast()) {
        walk.Next();
        ++count;
    }
    EXPECT_EQ(count, 4);
    EXPECT_EQ(walk.GetCursor()->GetTitle(), L"Contact");

    // Without a page the bar is on the home page.
    NavTreeOptions o = Options(NavFactoryType::SameLevel);
    WebTreeIterator onHome(&s, o, nullptr);
    EXPECT_EQ(onHome.GetCurrent(), onHome.GetHome());
}

TEST(WebTreeIterator, HideCurrentActsOnlyOnTheTopList)
{
    Site s;
    NavTreeOptions o = Options(NavFactoryType::TopLevel);
    o.SetHideCurrent(true);
    EXPECT_EQ(List(s, o, s.about), L"Welcome Products Contact");
    EXPECT_EQ(List(s, o, s.team), L"Welcome About(Team Jobs) Products Contact");
}

TEST(WebTreeIterator, HomeLeadIsListedOnceWhenNamed)
{
    Site s;
    NavTreeOptions o = Options(NavFactoryType::TopLevel);
    o.SetIncludeChildren(false);
    o.SetIncludeHome(true);
    EXPECT_EQ(List(s, o, s.about), L"HOME Welcome About Products Contact");
    o.SetNamed(true);
    EXPECT_EQ(List(s, o, s.about), L"Welcome About Products Contact");
    o.SetSkipRepeatedHome(false);
    EXPECT_EQ(List(s, o, s.about), L"Welcome Welcome About Products Contact");
}

TEST(WebTreeIterator, ChildDepthAndAnchors)
{
    Site s;
    s.team->anchors = {
        {L"intro", false, true, L"Introduction", true, false, L"first"},
        {L"  ", true, true, L"Blank name", false, false, L""},   // empty after trimming
        {L"hidden", false, false, L"Not shown", false, false, L""}, // not in navigation
        {L"untitled", false, true, L"", false, false, L""},
        {L" staff", true, true, L"Staff", false, true, L""},
    };
    NavTreeOptions o = Options(NavFactoryType::TopLevel);
    o.SetMaxChildDepth(0);
    EXPECT_EQ(List(s, o, s.about), L"Welcome About Products Contact");
    o.SetMaxChildDepth(1);
    o.SetIncludeAnchors(true);
    EXPECT_EQ(List(s, o, s.about), L"Welcome About(Team Jobs) Products Contact"); // anchors sit at depth 2
    o.SetMaxChildDepth(100);
    EXPECT_EQ(List(s, o, s.about), L"Welcome About(Team(Introduction Staff) Jobs) Products Contact");

    auto anchors = WebTreeIterator::AnchorTree(s, s.team);
    ASSERT_NE(anchors, nullptr);
    EXPECT_EQ(anchors->GetType(), Hyperlink::kAnchor);
    EXPECT_EQ(anchors->GetPageId(), s.team->pageId);
    EXPECT_EQ(anchors->GetTarget().GetKind(), HyperlinkTarget::kDefault);
    EXPECT_TRUE(anchors->GetSeparatorBefore());
    EXPECT_EQ(anchors->GetNavDescription(), L"first");
    EXPECT_TRUE(anchors->GetNextSibling()->GetSeparatorAfter());
}

TEST(WebTreeIterator, PreviousNextAndUpItems)
{
    Site s;
    NavTreeOptions o = Options(NavFactoryType::PreviousAndNext);
    o.SetIncludeParent(true);
    // First child of About: no previous sibling, the parent is About.
    {
        WebTreeIterator walk(&s, o, s.team);
        EXPECT_EQ(Dump(walk.GetFirst()), L"PREV! UP(Team Jobs) NEXT");
        const HyperlinkTree* prev = walk.GetFirst();
        EXPECT_FALSE(prev->IsEnabled());
        EXPECT_EQ(prev->GetType(), Hyperlink::kNone);
        const HyperlinkTree* up = prev->GetNextSibling();
        EXPECT_EQ(up->GetPageId(), s.about->pageId);
        EXPECT_EQ(up->GetTitle(), L"UP");
        const HyperlinkTree* next = up->GetNextSibling();
        EXPECT_EQ(next->GetPageId(), s.jobs->pageId);
        EXPECT_EQ(next->GetTitle(), L"NEXT");
    }
    // A top-level page has no Up; hidden disabled items disappear.
    o.SetIncludeChildren(false);
    EXPECT_EQ(List(s, o, s.about), L"PREV UP! NEXT");
    o.SetHideDisabled(true);
    EXPECT_EQ(List(s, o, s.about), L"PREV NEXT");
    EXPECT_EQ(List(s, o, s.contact), L"PREV");
    o.SetNamed(true);
    EXPECT_EQ(List(s, o, s.about), L"Welcome Products");
}

TEST(WebTreeIterator, NeighbourSearchModes)
{
    Site s;
    s.Add(L"Off site", nullptr, FakeSite::EMPTY_EXTERNAL);
    NavTreeOptions o = Options(NavFactoryType::PreviousAndNext);
    o.SetNamed(true);
    o.SetIncludeChildren(false);
    struct Case {
        NavNextPrevious mode;
        const void* page;
        const wchar_t* expected;
    } cases[] = {
        {NavNextPrevious::SameLevel, s.contact, L"Products NEXT!"}, // the empty off-site link is passed over
        {NavNextPrevious::SameLevelLoop, s.contact, L"Products Welcome"},
        {NavNextPrevious::SameLevelLoop, s.home, L"Contact About"},
        {NavNextPrevious::DepthFirstSearch, s.jobs, L"Team Products"}, // Hidden is not in navigation
        {NavNextPrevious::DepthFirstSearch, s.products, L"Jobs Contact"},
        {NavNextPrevious::DepthFirstSearch, s.team, L"About Jobs"},
    };
    for (const Case& c : cases) {
        o.SetNextPreviousOption(c.mode);
        EXPECT_EQ(List(s, o, c.page), c.expected) << static_cast<int>(c.mode);
    }

    FakeSite single;
    auto* only = single.Add(L"Only");
    NavTreeOptions loop = Options(NavFactoryType::PreviousAndNext);
    loop.SetNextPreviousOption(NavNextPrevious::SameLevelLoop);
    WebTreeIterator walk(&single, loop, only);
    ASSERT_EQ(Dump(walk.GetFirst()), L"PREV NEXT");
    EXPECT_EQ(walk.GetFirst()->GetPageId(), only->pageId);
    EXPECT_EQ(walk.GetFirst()->GetNextSibling()->GetPageId(), only->pageId);
}

TEST(WebTreeIterator, BreadcrumbAndLinkedPageLists)
{
    Site s;
    NavTreeOptions crumbs = Options(NavFactoryType::Breadcrumb);
    crumbs.SetIncludeChildren(false);
    crumbs.SetIncludeHome(true);
    EXPECT_EQ(List(s, crumbs, s.jobs), L"Welcome About Jobs");
    EXPECT_EQ(List(s, crumbs, s.home), L"Welcome");
    crumbs.SetSkipRepeatedHome(false);
    EXPECT_EQ(List(s, crumbs, s.home), L"Welcome Welcome");

    NavTreeOptions same = Options(NavFactoryType::SameAsPage);
    same.SetConnection(s, s.team);
    EXPECT_EQ(List(s, same, s.contact), L"Team Jobs");
    NavTreeOptions children = Options(NavFactoryType::ChildrenOfPage);
    children.SetConnection(s, s.about);
    EXPECT_EQ(List(s, children, s.contact), L"Team Jobs");
    children.SetConnection(s, s.contact); // no children: the home page stands in
    EXPECT_EQ(List(s, children, s.about), L"HOME");
    children.SetAllowEmpty(true);
    EXPECT_EQ(List(s, children, s.about), L"");
}

TEST(WebTreeIterator, ASiteWithoutTreeOrHomeAndNoSiteAtAll)
{
    Site s;
    s.hasSiteTree = false;
    for (NavFactoryType type : {NavFactoryType::TopLevel, NavFactoryType::Back, NavFactoryType::Anchor}) {
        NavTreeOptions o = Options(type);
        WebTreeIterator walk(&s, o, s.about);
        ASSERT_EQ(Dump(walk.GetFirst()), L"HOME");
        EXPECT_EQ(walk.GetFirst()->GetType(), Hyperlink::kNone);
    }
    FakeSite empty;
    EXPECT_EQ(List(empty, Options(NavFactoryType::TopLevel), nullptr), L"");
    NavTreeOptions o;
    WebTreeIterator none(nullptr, o, nullptr);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(WebTreeIterator, ACustomBarWalksItsOwnTreeAndFindsThePage)
{
    Site s;
    auto tree = std::make_unique<HyperlinkTree>();
    tree->SetTitle(L"Start");
    tree->SetURL(L"http://example.com");
    auto group = std::make_unique<HyperlinkTree>();
    group->SetTitle(L"Group");
    auto entry = std::make_unique<HyperlinkTree>();
    entry->SetTitle(L"Jobs here");
    entry->SetPage(s.jobs->pageId);
    group->AppendChild(std::move(entry));
    tree->InsertAsLastSibling(std::move(group));
    NavTreeOptions o = Options(NavFactoryType::Custom);
    o.SetCustomTree(std::move(tree), true);

    WebTreeIterator walk(&s, o, s.jobs);
    EXPECT_EQ(walk.GetFirst(), o.GetCustomTree());
    ASSERT_NE(walk.GetCurrent(), nullptr);
    EXPECT_EQ(walk.GetCurrent()->GetTitle(), L"Jobs here");
    EXPECT_EQ(walk.Detach(), nullptr); // the options keep their tree
    EXPECT_NE(o.GetCustomTree(), nullptr);
}

TEST(WebTreeIterator, WholeSiteTreeIsHandedOver)
{
    Site s;
    auto tree = WebTreeIterator::WholeSiteTree(s, false);
    EXPECT_EQ(Dump(tree.get()), L"Welcome About(Team Jobs) Products Contact");
}

TEST(WebTreeIterator, SampleTreeForPreviews)
{
    WebTreeIteratorDefault sample;
    const HyperlinkTree* first = sample.GetFirst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(sample.GetCurrent(), first);
    EXPECT_TRUE(first->GetSeparatorAfter());
    int index = 0;
    bool hoverSeen = false;
    for (; sample.GetCursor(); sample.Next(), ++index) {
        EXPECT_EQ(sample.IsAtCurrent(), sample.GetCursor() == sample.GetHover());
        hoverSeen = hoverSeen || sample.IsAtCurrent();
    }
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(hoverSeen);
    ASSERT_NE(first->GetNextSibling()->GetFirstChild(), nullptr);
    EXPECT_NE(first->GetNextSibling()->GetFirstChild()->GetFirstChild(), nullptr); // New > Recommended

    WebTreeIteratorDefault homeOnly(true);
    EXPECT_EQ(homeOnly.GetFirst()->GetNextSibling(), nullptr);
    EXPECT_FALSE(homeOnly.IsAtCurrent());
}

TEST(WebTreeIterator, QueryValuesAreEscapedOnce)
{
    EXPECT_EQ(EscapeQueryValue(L"% "), L"%25%20");
    EXPECT_EQ(EscapeQueryValue(L"a\r\n\tb"), L"ab");
    EXPECT_EQ(EscapeQueryValue(L"{\"x\":[1]}"), L"%7B%22x%22%3A%5B1%5D%7D");
    EXPECT_EQ(EscapeQueryValue(L"a/b\\c'd=e&f<g>h^i"), L"a%2Fb%5Cc%27d%3De%26f%3Cg%3Eh%5Ei");
    EXPECT_EQ(EscapeQueryValue(L"plain-text_1.0"), L"plain-text_1.0");
}
