#include "ComposeSupport.h"

#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertText.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CCmdSetStyle.h"
#include "platform/story/CColorAtt.h"

#include <functional>

using namespace Story;
using namespace story_test;

namespace {

// A story with two paragraphs and runs of three kinds of attributes.
Kernel::CPtr<CStory> Sample(CRoot& root)
{
    Kernel::CPtr<CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"alpha beta gamma\ndelta epsilon");
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
    story->ApplyDelta(6, 10, bold);
    CGlyphAttsDelta red;
    red.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0x0000FF));
    story->ApplyDelta(8, 20, red);
    CParaAttsDelta centred;
    centred.Add(ParaAttNo::kAlignment, CVariant(int32_t(1)));
    story->ApplyDelta(17, 18, centred);
    root.GetStyleSheet()->AddStyle(L"Heading", CStyleSheet::Kind::Paragraph);
    root.GetStyleSheet()->AddStyle(L"Em", CStyleSheet::Kind::Character);
    return story;
}

} // namespace

TEST(Commands, EachDoesUndoesAndRedoes)
{
    CGlyphAttsDelta italic;
    italic.Add(GlyphAttNo::kItalic, CVariant(int32_t(1)));
    CParaAttsDelta indent;
    indent.Add(ParaAttNo::kLeftIndent, CVariant(int32_t(30)));
    struct Case {
        const char* name;
        std::function<Kernel::CPtr<CCmd>(CStory*, CSelection*)> make;
        std::wstring textAfter;
        size_t caretAfter;
    };
    const Case cases[] = {
        {"insert", [](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdInsertText(s, sel, 9, L"XY\r\nZ")); },
         L"alpha betXY\nZa gamma\ndelta epsilon", 13},
        {"delete across paragraphs",
         [](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdDeleteText(s, sel, 12, 20)); },
         L"alpha beta gta epsilon", 12},
        {"replace", [](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdReplaceText(s, sel, 6, 10, L"BETA")); },
         L"alpha BETA gamma\ndelta epsilon", 10},
        {"glyph delta",
         [&](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdApplyGlyphDelta(s, sel, 0, 12, italic)); },
         L"alpha beta gamma\ndelta epsilon", 12},
        {"paragraph delta",
         [&](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdApplyParaDelta(s, sel, 3, 20, indent)); },
         L"alpha beta gamma\ndelta epsilon", 20},
        {"paragraph style",
         [](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdSetStyle(s, sel, 0, 2, L"Heading")); },
         L"alpha beta gamma\ndelta epsilon", 2},
        {"character style",
         [](CStory* s, CSelection* sel) { return Kernel::CPtr<CCmd>(new CCmdSetStyle(s, sel, 1, 4, L"Em")); },
         L"alpha beta gamma\ndelta epsilon", 4},
    };
    for (const Case& c : cases) {
        CFactory factory;
        CRoot root(&factory, kUnitsPerInch);
        Kernel::CPtr<CStory> story = Sample(root);
        Kernel::CPtr<CStory> before = story->Clone();
        Kernel::CPtr<CSelection> selection(new CSelection(story.get()));
        selection->SetRange(1, 3);
        Kernel::CPtr<CCmd> cmd = c.make(story.get(), selection.get());
        ASSERT_TRUE(cmd->Do()) << c.name;
        EXPECT_EQ(story->GetText(), c.textAfter) << c.name;
        EXPECT_FALSE(story->IsEqual(*before)) << c.name << " changed nothing";
        EXPECT_EQ(selection->GetCaret(), c.caretAfter) << c.name;
        Kernel::CPtr<CStory> after = story->Clone();
        EXPECT_FALSE(cmd->Do()) << c.name << " done twice";

        ASSERT_TRUE(cmd->Undo()) << c.name;
        EXPECT_TRUE(story->IsEqual(*before)) << c.name;
        EXPECT_EQ(selection->GetRanges().front().from, 1u) << c.name;
        EXPECT_EQ(selection->GetRanges().front().to, 3u) << c.name;
        ASSERT_TRUE(cmd->Redo()) << c.name;
        EXPECT_TRUE(story->IsEqual(*after)) << c.name;
        ASSERT_TRUE(cmd->Undo()) << c.name;
        EXPECT_TRUE(story->IsEqual(*before)) << c.name;
    }
}

TEST(Commands, RefuseWhatDoesNotFit)
{
    CFactory factory;
    CRoot root(&factory, kUnitsPerInch);
    Kernel::CPtr<CStory> story = Sample(root);
    Kernel::CPtr<CStory> before = story->Clone();
    Kernel::CPtr<CCmd> cmds[] = {
        Kernel::CPtr<CCmd>(new CCmdInsertText(story.get(), nullptr, 999, L"x")),
        Kernel::CPtr<CCmd>(new CCmdDeleteText(story.get(), nullptr, 5, 999)),
        Kernel::CPtr<CCmd>(new CCmdSetStyle(story.get(), nullptr, 0, 3, L"No such style")),
        Kernel::CPtr<CCmd>(new CCmdApplyGlyphDelta(story.get(), nullptr, 0, 999, CGlyphAttsDelta())),
    };
    for (const auto& cmd : cmds) {
        EXPECT_FALSE(cmd->Do());
        EXPECT_FALSE(cmd->Undo());
    }
    EXPECT_TRUE(story->IsEqual(*before));
}

TEST(Commands, TypingAndDeletingMergeIntoOneStep)
{
    CFactory factory;
    CRoot root(&factory, kUnitsPerInch);
    Kernel::CPtr<CStory> story = Sample(root);
    Kernel::CPtr<CStory> before = story->Clone();
    Kernel::CPtr<CSelection> selection(new CSelection(story.get()));

    // Typing "abc" at 5 is one step; a paragraph end starts the next.
    Kernel::CPtr<CCmd> typing(new CCmdInsertText(story.get(), selection.get(), 5, L"a"));
    ASSERT_TRUE(typing->Do());
    for (const wchar_t* more : {L"b", L"c"}) {
        Kernel::CPtr<CCmd> next(new CCmdInsertText(story.get(), selection.get(), selection->GetCaret(), more));
        ASSERT_TRUE(next->Do());
        EXPECT_TRUE(typing->Merge(*next));
    }
    Kernel::CPtr<CCmd> enter(new CCmdInsertText(story.get(), selection.get(), selection->GetCaret(), L"\n"));
    ASSERT_TRUE(enter->Do());
    EXPECT_FALSE(typing->Merge(*enter));
    Kernel::CPtr<CCmd> elsewhere(new CCmdInsertText(story.get(), selection.get(), 0, L"q"));
    ASSERT_TRUE(elsewhere->Do());
    EXPECT_FALSE(enter->Merge(*elsewhere));
    ASSERT_TRUE(elsewhere->Undo());
    ASSERT_TRUE(enter->Undo());
    EXPECT_EQ(story->GetText().substr(0, 9), L"alphaabc ");
    ASSERT_TRUE(typing->Undo());
    EXPECT_TRUE(story->IsEqual(*before));
    EXPECT_EQ(selection->GetCaret(), 0u);
    ASSERT_TRUE(typing->Redo());
    EXPECT_EQ(story->GetText().substr(0, 9), L"alphaabc ");
    EXPECT_EQ(selection->GetCaret(), 8u);
    ASSERT_TRUE(typing->Undo());

    // Backspace twice, then forward delete, over attribute boundaries: one step that undoes exactly.
    Kernel::CPtr<CCmd> back(new CCmdDeleteText(story.get(), selection.get(), 9, 10));
    ASSERT_TRUE(back->Do());
    Kernel::CPtr<CCmd> back2(new CCmdDeleteText(story.get(), selection.get(), 8, 9));
    ASSERT_TRUE(back2->Do());
    EXPECT_TRUE(back->Merge(*back2));
    Kernel::CPtr<CCmd> forward(new CCmdDeleteText(story.get(), selection.get(), 8, 9));
    ASSERT_TRUE(forward->Do());
    EXPECT_TRUE(back->Merge(*forward));
    EXPECT_EQ(story->GetText().substr(0, 12), L"alpha begamm");
    ASSERT_TRUE(back->Undo());
    EXPECT_TRUE(story->IsEqual(*before));
    ASSERT_TRUE(back->Redo());
    EXPECT_EQ(story->GetText().substr(0, 12), L"alpha begamm");
    ASSERT_TRUE(back->Undo());

    // The same formatting of the same range twice (Bold typed twice) is one
    // step; another attribute, a style, or another range is not.
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
    CGlyphAttsDelta plain;
    plain.Add(GlyphAttNo::kBold, CVariant(int32_t(0)));
    CGlyphAttsDelta italic;
    italic.Add(GlyphAttNo::kItalic, CVariant(int32_t(1)));
    CGlyphAttsDelta big;
    big.Add(GlyphAttNo::kSize, CVariant(int32_t(2400)));
    CGlyphAttsDelta boldStyled = bold;
    boldStyled.SetStyleName(L"Em");
    Kernel::CPtr<CCmd> f1(new CCmdApplyGlyphDelta(story.get(), nullptr, 0, 5, bold));
    Kernel::CPtr<CCmd> f2(new CCmdApplyGlyphDelta(story.get(), nullptr, 0, 5, plain));
    ASSERT_TRUE(f1->Do() && f2->Do());
    EXPECT_TRUE(f1->Merge(*f2));
    Kernel::CPtr<CStory> formatted = story->Clone();
    const struct {
        const char* name;
        size_t to;
        const CGlyphAttsDelta& change;
    } separate[] = {{"italic", 5, italic}, {"size", 5, big}, {"bold with a style", 5, boldStyled}, {"other range", 4, bold}};
    for (const auto& c : separate) {
        Kernel::CPtr<CCmd> next(new CCmdApplyGlyphDelta(story.get(), nullptr, 0, c.to, c.change));
        ASSERT_TRUE(next->Do()) << c.name;
        EXPECT_FALSE(f1->Merge(*next)) << c.name;
        ASSERT_TRUE(next->Undo()) << c.name;
    }
    EXPECT_TRUE(story->IsEqual(*formatted));
    ASSERT_TRUE(f1->Undo());
    EXPECT_TRUE(story->IsEqual(*before));
    ASSERT_TRUE(f1->Redo());
    EXPECT_TRUE(story->IsEqual(*formatted));
}

TEST(Commands, SelectionAnswersSharedAttributes)
{
    CFactory factory;
    CRoot root(&factory, kUnitsPerInch);
    Kernel::CPtr<CStory> story = Sample(root);
    CSelection selection(story.get());
    selection.SetRange(6, 9);  // bold, partly red
    std::set<int> varying;
    const CGlyphAttsDelta shared = selection.GetGlyphAtts(&varying);
    EXPECT_NE(shared.Get(GlyphAttNo::kBold), nullptr);
    EXPECT_EQ(shared.GetAtt(GlyphAttNo::kColour), nullptr);
    EXPECT_EQ(varying, std::set<int>{GlyphAttNo::kColour});

    selection.FastAddRange(18, 19);
    EXPECT_EQ(selection.GetParagraphs(), (std::vector<size_t>{0, 1}));
    EXPECT_FALSE(selection.IsParagraph());
    selection.Select(20, CSelection::kParagraph, false);
    EXPECT_TRUE(selection.IsParagraph());
    selection.Select(12, CSelection::kWord, false);
    EXPECT_EQ(selection.GetRanges().front().from, 11u);
    EXPECT_EQ(selection.GetRanges().front().to, 16u);
    selection.SetCaret(13);
    EXPECT_EQ(selection.GetCurrentWord(), L"gamma");
}
