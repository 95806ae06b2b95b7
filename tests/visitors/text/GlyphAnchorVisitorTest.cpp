#include "TextSite.h"
#include "commands/CmdTransaction.h"
#include "commands/KendrelCmdStack.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CStory.h"
#include "visitors/text/GlyphAnchorVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vt::test;

namespace {

// Anchors on the master, two in a frame of a page group, one in the text of
// a merge area and one inside a 3-D object, whose children story walks skip.
struct AnchorSite : TextSite {
    Frame* merged;
    AnchorSite()
    {
        Anchor(L"on the master", 0, L"top");
        Anchor(L"in a group", 0, L"a");
        Anchor(L"in a group", 3, L"b");
        merged = AddFrame(Add(new MergeAreaHolder, p1->GetTopLayer()), L"in a merge area");
        Anchor(L"in a merge area", 0, L"b");
        Anchor(L"in a 3-D object", 0, L"hidden");
    }
    void Anchor(const wchar_t* frame, size_t offset, const wchar_t* name)
    {
        ASSERT_TRUE(text.at(frame)->GetStory(0)->InsertPlaceHolder(offset, new Story::CGlyphAnchor(name)));
    }
};

std::wstring Listed(const GlyphAnchorVisitor& visitor)
{
    std::wstring out;
    for (int i = 0; const GlyphAnchorVisitor::Entry* e = visitor.GetAnchor(i); ++i)
        out += (out.empty() ? L"" : L" ") + e->glyph->GetName() + (e->insideMergeArea ? L"*" : L"");
    return out;
}

} // namespace

// Listing all, or stopping at the first of a name (letter case counts);
// anchors in a merge area's text are flagged (*).
TEST(GlyphAnchorVisitor, ListsAnchorsInStoryOrderOrStopsAtTheNamedOne)
{
    AnchorSite site;
    struct Case {
        const wchar_t* name;
        int result;
        const wchar_t* listed;
    } cases[] = {
        {L"", WALK_CONTINUE, L"top a b b*"},
        {L"b", WALK_STOP, L"b"},
        {L"B", WALK_CONTINUE, L""},
        {L"hidden", WALK_CONTINUE, L""},
    };
    for (const Case& c : cases) {
        GlyphAnchorVisitor visitor(c.name);
        EXPECT_EQ(visitor.VisitDocument(&site.doc), c.result) << std::wstring(c.name);
        EXPECT_EQ(Listed(visitor), c.listed) << std::wstring(c.name);
    }

    GlyphAnchorVisitor all;
    all.VisitDocument(&site.doc);
    const GlyphAnchorVisitor::Entry* first = all.FindAnchor(L"b");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->offset, 3u);
    const GlyphAnchorVisitor::Entry* second = all.FindAnchor(L"b", first->glyph);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->story, site.merged->GetStory(0));
    EXPECT_EQ(all.FindAnchor(L"b", second->glyph), nullptr);
    EXPECT_EQ(all.GetAnchor(4), nullptr);
}

// Deleting takes every listed anchor out as one undo step; the text around
// them stays, and undo puts them back where they were.
TEST(GlyphAnchorVisitor, DeletingTheAnchorsIsOneStep)
{
    AnchorSite site;
    site.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&site.doc, KendrelCmdStack::kDefaultLevels));
    Story::CStory* group = site.text.at(L"in a group")->GetStory(0);
    const std::wstring before = group->GetText();

    GlyphAnchorVisitor none(L"no such anchor");
    none.VisitDocument(&site.doc);
    EXPECT_FALSE(none.DeleteAnchors(nullptr));

    GlyphAnchorVisitor all;
    all.VisitDocument(&site.doc);
    CmdTransaction transaction;
    transaction.Open(&site.doc, L"Delete Anchors");
    EXPECT_TRUE(all.DeleteAnchors(&transaction));
    transaction.Close();
    EXPECT_EQ(all.GetAnchorCount(), 0);

    GlyphAnchorVisitor after;
    after.VisitDocument(&site.doc);
    EXPECT_EQ(Listed(after), L"");
    EXPECT_EQ(group->GetText(), site.text.at(L"on the pasteboard")->GetStory(0)->GetText()) << "as a frame without anchors";
    EXPECT_EQ(site.text.at(L"in a 3-D object")->GetStory(0)->GetPlaceHolders().size(), 1u) << "not listed, kept";

    ASSERT_TRUE(site.doc.GetUndoStack()->Undo());
    EXPECT_EQ(group->GetText(), before);
    GlyphAnchorVisitor back;
    back.VisitDocument(&site.doc);
    EXPECT_EQ(Listed(back), L"top a b b*");
    EXPECT_EQ(back.GetAnchor(2)->offset, 3u);
}
