// The artistic text edit tool: typing into artistic text, clicks in its one
// column, and an object left without text deleted when the tool goes.
#include "TextEditScene.h"

#include "objects/text/ArtTextObject.h"
#include "platform/geometry/O2DLtScale.h"
#include "tools/textedit/ArtTextEditTool.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

struct ArtScene : TextEditScene {
    ArtScene() : TextEditScene(L"frame text")
    {
        art = AddArt({150, 450}, {400, 520}, L"Artistic words");
        d.view->SelectObject(art, true);
    }
    ArtTextObject* AddArt(CPoint topLeft, CPoint bottomRight, const std::wstring& text)
    {
        auto* made = new ArtTextObject();
        made->InitialiseInRect(CRect(OnSpread(topLeft), OnSpread(bottomRight)));
        made->CreateStory(Root());
        spread->GetTopLayer()->AppendChild(made);
        made->SetText(text);
        return made;
    }
    ArtTextEditTool* ArtTool() const { return dynamic_cast<ArtTextEditTool*>(d.view->GetTool()); }
    std::wstring ArtText() const { return art->GetStory(0)->GetText(); }
    // The client point at the caret before the offset, mid-line.
    CPoint ArtAt(size_t offset, int dx = 0) const
    {
        std::array<O2DDblPoint, 2> ends;
        if (!ArtTool() || !ArtTool()->GetCaretEnds(offset, ends)) {
            ADD_FAILURE() << "no caret at " << offset;
            return {};
        }
        const CPoint paper(int((ends[0].x + ends[1].x) / 2), int((ends[0].y + ends[1].y) / 2));
        CPoint client = d.view->PaperToClient(paper);
        client.x += dx;
        return client;
    }
    bool InDocument(DrawObject* object) const
    {
        for (Tree* t = spread->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            if (t == object)
                return true;
        return false;
    }
    ArtTextObject* art = nullptr;
};

} // namespace

TEST(ArtTextEditTool, SelectingArtisticTextEditsItWithTheCaretAtItsStart)
{
    ArtScene s;
    ASSERT_NE(s.ArtTool(), nullptr);
    EXPECT_TRUE(s.ArtTool()->IsTextEditing());
    s.Type(L"My ");
    EXPECT_EQ(s.ArtText(), L"My Artistic words");
    // The object widens with its text: still one line.
    ASSERT_EQ(s.art->GetColumn(0)->GetLines().size(), 1u);
    EXPECT_EQ(s.art->GetColumn(0)->GetLines()[0].end, s.ArtText().size());
    s.Stack().Undo();
    EXPECT_EQ(s.ArtText(), L"Artistic words");
}

TEST(ArtTextEditTool, ClicksAndDoubleClicksFindTheTextThroughTheObjectsScale)
{
    ArtScene s;
    // A stretched object: its column is drawn twice as wide.
    s.art->ApplyScale(O2DLtScale(2, 1));
    s.d.view->SelectObject(s.art, true);
    ASSERT_NE(s.ArtTool(), nullptr);
    for (size_t offset : {3u, 9u, 12u}) {
        SCOPED_TRACE(offset);
        const CPoint at = s.ArtAt(offset, 1);
        s.d.window.time += 5000;
        s.Click(at);
        EXPECT_EQ(s.ArtTool()->GetTextSelection()->GetCaret(), offset);
    }
    const CPoint word = s.ArtAt(11);
    s.d.window.time += 5000;
    s.d.view->OnMouseMove(0, word);
    s.d.view->OnLButtonDown(1, word);
    s.d.view->OnLButtonUp(0, word);
    s.d.view->OnLButtonDblClk(1, word);
    s.d.view->OnLButtonUp(0, word);
    const auto range = s.ArtTool()->GetTextSelection()->GetRanges().back();
    EXPECT_EQ(range.from, 9u);
    EXPECT_EQ(range.to, 14u);
}

TEST(ArtTextEditTool, ArtisticTextLeftWithoutTextIsDeletedButNotDuringAnUndo)
{
    ArtScene s;
    ArtTextObject* empty = s.AddArt({450, 450}, {600, 520}, L"");
    s.d.view->SelectObject(empty, true);
    ASSERT_NE(s.ArtTool(), nullptr);
    // Another object selected: the empty one goes, the other stays.
    s.d.view->SelectObject(s.frame, true);
    EXPECT_FALSE(s.InDocument(empty));
    EXPECT_TRUE(s.InDocument(s.art));
    EXPECT_TRUE(s.InDocument(s.frame));
    // Delete in an empty object deletes it at once, once.
    ArtTextObject* second = s.AddArt({450, 450}, {600, 520}, L"");
    s.d.view->SelectObject(second, true);
    const int steps = s.Stack().GetSize();
    s.Key(kVkDelete);
    EXPECT_FALSE(s.InDocument(second));
    EXPECT_EQ(s.Stack().GetSize(), steps + 1);
    // Undone, it comes back and stays while the undo runs.
    s.d.doc.OnHint(83, nullptr);
    s.Stack().Undo();
    s.d.doc.OnHint(85, nullptr);
    EXPECT_TRUE(s.InDocument(second));
}
