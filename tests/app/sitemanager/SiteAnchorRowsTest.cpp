// The Anchor tab's rows: the anchors in text and the anchored objects of
// the site by page, names checked and renamed for the ticked rows,
// navigation settings, deletion, and the changed rows written as one undo
// step.
#include "../../commands/CommandTestDoc.h"

#include "app/sitemanager/WebSiteManagerAnchorRows.h"
#include "app/startup/SiteLinkUpdates.h"
#include "attributes/Hyperlink.h"
#include "objects/AnchorInfo.h"
#include "objects/text/Frame.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CStory.h"
#include "text/WebGlyphAnchor.h"
#include "text/commands/StoryAnchorCmd.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

// Two anchors on the first page, one on the second and one on the master.
struct AnchorSite : CmdDoc {
    AnchorSite() : CmdDoc(2)
    {
        top = Anchor(AddShape(0, CRect(0, 0, 7200, 7200)), L"top");
        middle = Anchor(AddShape(0, CRect(0, 9000, 7200, 16200)), L"middle");
        second = Anchor(AddShape(1, CRect(0, 0, 7200, 7200)), L"second");
        auto* shape = new QuickShape();
        shape->InitialiseInRect(CRect(0, 0, 7200, 7200));
        doc.GetMasterSpread(0)->GetTopLayer()->AppendChild(shape);
        master = Anchor(shape, L"banner");
        AddShape(1, CRect(9000, 0, 16200, 7200)); // no anchor
    }
    static DrawObject* Anchor(DrawObject* object, const wchar_t* name)
    {
        object->SetAnchorName(name);
        return object;
    }
    DrawObject *top, *middle, *second, *master;
};

std::vector<std::wstring> Names(const WebSiteManagerAnchorRows& rows)
{
    std::vector<std::wstring> names;
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        names.push_back(rows.Row(i).name);
    return names;
}

size_t RowOf(const WebSiteManagerAnchorRows& rows, const wchar_t* name)
{
    for (size_t i = 0; i < rows.GetRowCount(); ++i)
        if (rows.Row(i).name == name)
            return i;
    ADD_FAILURE() << "no row " << name;
    return 0;
}

} // namespace

TEST(WebSiteManagerAnchorRows, AnchorsByPageWithTheirMastersWhenAsked)
{
    AnchorSite site;
    WebSiteManagerAnchorRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    // In site order: the master first, then the pages.
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner", L"top", L"middle", L"second"}));
    EXPECT_EQ(rows.Row(0).location, (SiteTreeItemKey{SiteTreeItemKey::kMaster, 0}));
    EXPECT_EQ(rows.Row(3).location, (SiteTreeItemKey{SiteTreeItemKey::kPage, 1}));
    EXPECT_FALSE(rows.Row(1).placedOn.empty());
    EXPECT_EQ(WebSiteManagerAnchorRows::TitleText(rows.Row(1)), L"None");

    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 0});
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"top", L"middle"}));
    EXPECT_TRUE(rows.PageHasMasterObjects());
    rows.SetIncludeMasterObjects(site.doc, true);
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner", L"top", L"middle"}));
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kMaster, 0});
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner"}));

    // Sorting by name, then the other way.
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kAllPages, 0});
    rows.Sort(WebSiteManagerAnchorRows::kNameCol, true);
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner", L"middle", L"second", L"top"}));
    rows.Sort(WebSiteManagerAnchorRows::kNameCol, false);
    EXPECT_EQ(rows.Row(0).name, L"top");

    // A tick survives a new walk of the document.
    rows.SetChecked(RowOf(rows, L"second"), true);
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    EXPECT_TRUE(rows.Row(RowOf(rows, L"second")).checked);
    EXPECT_EQ(rows.CountChecked(), 1u);
}

TEST(WebSiteManagerAnchorRows, NamesAreCheckedBeforeTickedRowsAreRenamed)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* left;
        bool space;
        bool invalid;
    } names[] = {
        {L"  fine  ", L"fine", false, false},
        {L"two words", L"twowords", true, false},
        {L"hash#tag", L"hash#tag", false, true},
        {L"a=b", L"a=b", false, true},
        {L"   ", L"", false, true},
    };
    for (const auto& n : names) {
        std::wstring name = n.typed;
        const std::wstring problem = WebSiteManagerAnchorRows::CheckName(name);
        EXPECT_EQ(name, n.left) << n.typed;
        EXPECT_EQ(problem == WebSiteManagerAnchorRows::kSpaceError, n.space) << n.typed;
        EXPECT_EQ(problem == WebSiteManagerAnchorRows::InvalidCharactersError(), n.invalid) << n.typed;
    }
    EXPECT_NE(WebSiteManagerAnchorRows::InvalidCharactersError().find(L"\\/:*?\" <>|'#!="), std::wstring::npos);

    AnchorSite site;
    WebSiteManagerAnchorRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    // Two ticked anchors on one page cannot take one name.
    rows.SetChecked(RowOf(rows, L"top"), true);
    rows.SetChecked(RowOf(rows, L"middle"), true);
    std::wstring name = L"news";
    EXPECT_EQ(rows.RenameTicked(name), WebSiteManagerAnchorRows::kSamePageError);
    // Nor a name an unticked anchor of the same page has.
    rows.SetChecked(RowOf(rows, L"middle"), false);
    name = L"middle";
    EXPECT_EQ(rows.RenameTicked(name), WebSiteManagerAnchorRows::kTakenError);
    EXPECT_FALSE(rows.Row(RowOf(rows, L"top")).changed);
    // Ticked anchors on different pages all take the name.
    rows.SetChecked(RowOf(rows, L"second"), true);
    name = L"news";
    EXPECT_EQ(rows.RenameTicked(name), L"");
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner", L"news", L"middle", L"news"}));
    EXPECT_EQ(site.top->GetAnchorName(), L"top"); // nothing written yet
}

TEST(WebSiteManagerAnchorRows, ChangedRowsAreWrittenAsOneUndoStep)
{
    AnchorSite site;
    WebSiteManagerAnchorRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kAllPages, 0});
    const int steps = site.Stack().GetSize();
    EXPECT_FALSE(rows.Apply(site.doc)); // nothing changed: no step

    rows.SetChecked(RowOf(rows, L"top"), true);
    std::wstring name = L"start";
    ASSERT_EQ(rows.RenameTicked(name), L"");
    rows.SetInclude(RowOf(rows, L"start"), true);
    rows.SetTitle(RowOf(rows, L"second"), L"", true); // footer: "None"
    EXPECT_EQ(rows.Row(RowOf(rows, L"second")).info.GetTitle(), L"None");
    rows.Delete(site.doc, RowOf(rows, L"middle"), WebSiteManagerAnchorRows::kLeaveLinks);
    EXPECT_EQ(Names(rows), (std::vector<std::wstring>{L"banner", L"start", L"second"}));

    ASSERT_TRUE(rows.Apply(site.doc));
    EXPECT_EQ(site.Stack().GetSize(), steps + 1);
    EXPECT_EQ(site.top->GetAnchorName(), L"start");
    ASSERT_NE(site.top->GetAnchorInfo(false), nullptr);
    EXPECT_TRUE(site.top->GetAnchorInfo(false)->GetIncludeInNav());
    EXPECT_EQ(site.top->GetAnchorInfo(false)->GetTitle(), L"None");
    EXPECT_EQ(site.middle->GetAnchorName(), L"");
    EXPECT_FALSE(rows.Apply(site.doc)); // the marks were cleared

    site.Stack().Undo();
    EXPECT_EQ(site.top->GetAnchorName(), L"top");
    EXPECT_EQ(site.middle->GetAnchorName(), L"middle");
}

namespace {

// Anchors placed in a frame's text of the first page: "intro" and "later";
// a third in text the frame cannot show; an object link to "intro".
struct TextAnchorSite : CmdDoc {
    TextAnchorSite() : CmdDoc(2)
    {
        frame = AddFrame(0, CRect(0, 0, 72000, 36000), L"one two three");
        Place(frame->GetStory(0), 8, L"later");
        Place(frame->GetStory(0), 4, L"intro");
        Frame* small = AddFrame(1, CRect(0, 0, 1440, 1440), std::wstring(400, L'x') + L" end");
        Place(small->GetStory(0), small->GetStory(0)->GetLength(), L"lost");
        linked = AddShape(1, CRect(9000, 0, 16200, 7200));
        Hyperlink link;
        link.SetAnchorOnPage(0, L"intro");
        linked->SetHyperlink(&link);
    }
    static void Place(Story::CStory* story, size_t at, const wchar_t* name)
    {
        Kernel::CPtr<Story::CGlyphAnchor> glyph(new Story::CGlyphAnchor(name));
        StoryAnchorCmd::Insert(nullptr, story, nullptr, at, false, {}, glyph.get())->Do();
    }
    // The anchors of the frame's text by offset.
    std::vector<std::wstring> TextAnchors() const
    {
        std::vector<std::wstring> names;
        for (const auto& [offset, glyph] : frame->GetStory(0)->GetPlaceHolders())
            if (const auto* anchor = dynamic_cast<const Story::CGlyphAnchor*>(glyph.get()))
                names.push_back(anchor->GetName());
        return names;
    }
    Frame* frame;
    DrawObject* linked;
};

} // namespace

TEST(WebSiteManagerAnchorRows, AnchorsInTextAreRenamedAndRemovedInOneStep)
{
    InstallSiteLinkUpdates();
    TextAnchorSite site;
    WebSiteManagerAnchorRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kPage, 0});
    ASSERT_EQ(Names(rows), (std::vector<std::wstring> {L"intro", L"later"}));
    EXPECT_EQ(rows.Row(0).object, site.frame);
    EXPECT_EQ(rows.Row(0).placedOn, site.frame->GetDescription());
    // Text the page cannot show is marked hidden.
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kAllPages, 0});
    const size_t lost = RowOf(rows, L"lost");
    EXPECT_TRUE(rows.Row(lost).hidden);
    EXPECT_EQ(rows.Row(lost).placedOn.rfind(L"(Hidden) ", 0), 0u);

    const int steps = site.Stack().GetSize();
    rows.ApplyFilter(site.doc, {SiteTreeItemKey::kPage, 0});
    rows.SetChecked(RowOf(rows, L"intro"), true);
    std::wstring name = L"opening";
    ASSERT_EQ(rows.RenameTicked(name), L"");
    rows.SetInclude(RowOf(rows, L"opening"), true);
    rows.SetTitle(RowOf(rows, L"opening"), L"Start here", false);
    rows.Delete(site.doc, RowOf(rows, L"later"), WebSiteManagerAnchorRows::kLeaveLinks);
    EXPECT_EQ(site.TextAnchors(), (std::vector<std::wstring> {L"intro", L"later"})); // not yet

    ASSERT_TRUE(rows.Apply(site.doc));
    EXPECT_EQ(site.Stack().GetSize(), steps + 1);
    EXPECT_EQ(site.TextAnchors(), (std::vector<std::wstring> {L"opening"}));
    const auto& holders = site.frame->GetStory(0)->GetPlaceHolders();
    ASSERT_EQ(holders.size(), 1u);
    const auto* web = dynamic_cast<const WebGlyphAnchor*>(holders.begin()->second.get());
    ASSERT_NE(web, nullptr);
    EXPECT_TRUE(web->GetAnchorInfo().GetIncludeInNav());
    EXPECT_EQ(web->GetAnchorInfo().GetTitle(), L"Start here");
    // The link to the renamed anchor follows it.
    EXPECT_NE(site.linked->GetHyperlink()->GetAnchorText().find(L"#opening"), std::wstring::npos);

    site.Stack().Undo();
    EXPECT_EQ(site.TextAnchors(), (std::vector<std::wstring> {L"intro", L"later"}));
    EXPECT_NE(site.linked->GetHyperlink()->GetAnchorText().find(L"#intro"), std::wstring::npos);
}

TEST(WebSiteManagerAnchorRows, RemovalsInOneTextKeepTheirPlaces)
{
    TextAnchorSite site;
    WebSiteManagerAnchorRows rows;
    rows.Populate(site.doc, false, {SiteTreeItemKey::kPage, 0});
    // Rows in collection order: the earlier anchor is removed first unless
    // removals run from the end of the text.
    rows.Delete(site.doc, RowOf(rows, L"intro"), WebSiteManagerAnchorRows::kLeaveLinks);
    rows.Delete(site.doc, RowOf(rows, L"later"), WebSiteManagerAnchorRows::kLeaveLinks);
    ASSERT_TRUE(rows.Apply(site.doc));
    EXPECT_TRUE(site.TextAnchors().empty());
    EXPECT_EQ(site.frame->GetStory(0)->GetText().size(), std::wstring(L"one two three").size());
}
