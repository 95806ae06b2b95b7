// The text command helper on a real story of a document: each command as
// one undo step (or none), undone and redone, and the menus' update rules.
#include "commands/KendrelCmdStack.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/TextStoryFactory.h"
#include "text/commands/TextClipboard.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// An owner as a text tool is one: a selection on the story, and the object
// state the tests set.
class Owner : public TextCmdHelperOwner {
public:
    explicit Owner(KendrelDoc& doc) : m_doc(doc) {}
    Story::CSelection* GetTextSelection(bool) override { return selection.get(); }
    KendrelDoc* GetDocument() const override { return &m_doc; }
    bool IsMultiObjectSelection() const override { return multiple; }
    bool IsObjectMode() const override { return objectMode; }
    void DeleteSelectedObjects() override { ++objectsDeleted; }
    void SetCaret(Story::CLayout*, size_t offset) override { selection->SetCaret(offset); }
    bool IsCaretInTextFrame() const override { return inFrame; }
    bool IsHtmlTextStory() const override { return html; }

    KendrelDoc& m_doc;
    Kernel::CPtr<Story::CSelection> selection;
    bool multiple = false;
    bool objectMode = false;
    bool inFrame = true;
    bool html = false;
    int objectsDeleted = 0;
};

struct HelperScene {
    explicit HelperScene(const std::wstring& text = L"one two three\nfour five")
    {
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
        story = GetTextStoryFactory()->NewStory();
        story->SetText(text);
        root.Append(story.get());
        owner.selection.reset(new Story::CSelection(story.get()));
        TextClipboard::Reset();
        TextClipboard::SetSystem(nullptr, nullptr);
    }
    ~HelperScene() { TextClipboard::SetSystem(nullptr, nullptr); }
    bool Run(uint32_t id) { return helper.OnCmdMsg(id, CN_COMMAND, nullptr); }
    // The update state: 1 enabled, 0 disabled, -1 passed on.
    int Update(uint32_t id)
    {
        CCmdUI ui(id);
        if (!helper.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui))
            return -1;
        return ui.m_enabled.value_or(false) ? 1 : 0;
    }
    void Select(size_t from, size_t to) { owner.selection->SetRange(from, to); }
    std::wstring Text() const { return story->GetText(); }
    OCCmdStack& Stack() { return *doc.GetUndoStack(); }

    KendrelDoc doc;
    Story::CRoot root{GetTextStoryFactory(), 72000};
    Kernel::CPtr<Story::CStory> story;
    Owner owner{doc};
    TextCmdHelper helper{owner};
};

} // namespace

TEST(TextCmdHelper, EachEditingCommandIsOneStepThatUndoesAndRedoes)
{
    struct Case {
        const char* name;
        uint32_t id;
        size_t from, to;
        std::wstring after;
        std::wstring description;
        // Where undo puts the caret back, when not at `from`: the page break moved it first.
        size_t undoneAt = size_t(-1);
    } cases[] = {
        {"bullet", 40876, 3, 3, L"one\u2022 two three\nfour five", L"Typing"},
        {"em dash over a range", 40879, 3, 8, L"one\u2014three\nfour five", L"Replace"},
        {"delete next word", TextCmdHelper::kCmdDeleteNextWord, 4, 4, L"one three\nfour five", L"Delete"},
        {"delete previous word", TextCmdHelper::kCmdDeletePreviousWord, 7, 7, L"one  three\nfour five", L""},
        {"line break", TextCmdHelper::kCmdBreakLine, 3, 3, L"one\u2028 two three\nfour five", L"Line Break"},
        {"column break mid-paragraph starts a paragraph", TextCmdHelper::kCmdBreakColumn, 4, 4,
         L"one \n\u000Ctwo three\nfour five", L"Column Break"},
        {"page break before a paragraph end goes after it", TextCmdHelper::kCmdBreakPage, 13, 13,
         L"one two three\n\u000Bfour five", L"Page Break", 14},
        {"frame break at a paragraph start", TextCmdHelper::kCmdBreakFrame, 14, 14,
         L"one two three\n\u001Cfour five", L"Frame Break"},
        {"upper case of the word at the caret", TextCmdHelper::kCmdUpperCase, 5, 5, L"one TWO three\nfour five", L""},
        {"title case of a range", TextCmdHelper::kCmdTitleCase, 0, 13, L"One Two Three\nfour five", L""},
        {"clear", TextCmdHelper::kCmdClear, 0, 4, L"two three\nfour five", L"Clear"},
        {"clear at a caret deletes the next character", TextCmdHelper::kCmdClear, 3, 3, L"onetwo three\nfour five",
         L"Clear"},
        {"optional hyphen", TextCmdHelper::kCmdOptionalHyphen, 2, 2, L"on\u00ADe two three\nfour five",
         L"Insert Hyphenation Point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperScene s;
        const std::wstring before = s.Text();
        s.Select(c.from, c.to);
        EXPECT_TRUE(s.Run(c.id));
        EXPECT_EQ(s.Text(), c.after);
        ASSERT_EQ(s.Stack().GetSize(), 1);
        if (!c.description.empty()) {
            EXPECT_EQ(s.Stack().GetUndo(0), c.description);
        }
        ASSERT_TRUE(s.Stack().Undo());
        EXPECT_EQ(s.Text(), before);
        EXPECT_EQ(s.owner.selection->GetRanges().back().from, c.undoneAt == size_t(-1) ? c.from : c.undoneAt);
        ASSERT_TRUE(s.Stack().Redo());
        EXPECT_EQ(s.Text(), c.after);
    }
}

TEST(TextCmdHelper, TheOptionalHyphenCommandAtASoftHyphenRemovesIt)
{
    HelperScene s(L"hy\u00ADphen");
    s.Select(3, 3);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdOptionalHyphen));
    EXPECT_EQ(s.Text(), L"hyphen");
    s.Select(2, 2);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdOptionalHyphen));
    EXPECT_EQ(s.Text(), L"hy\u00ADphen");
}

TEST(TextCmdHelper, SelectionMovesExtendWithoutAnUndoStep)
{
    HelperScene s;
    s.Select(4, 4);
    s.Run(TextCmdHelper::kCmdSelectWordRight);
    EXPECT_EQ(s.owner.selection->GetRanges().back().to, 8u);
    s.Run(TextCmdHelper::kCmdSelectParaRight);
    EXPECT_EQ(s.owner.selection->GetRanges().back().from, 4u);
    EXPECT_EQ(s.owner.selection->GetRanges().back().to, 14u);
    s.Run(TextCmdHelper::kCmdSelectAll);
    EXPECT_EQ(s.owner.selection->GetRanges().back().to, s.story->GetLength());
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(TextCmdHelper, ClipboardCommandsCopyCutAndPasteWithTheirAttributes)
{
    HelperScene s;
    // Copy with a caret does nothing but is handled (not passed to the objects).
    s.Select(2, 2);
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdCopy));
    EXPECT_FALSE(TextClipboard::Paste().has_value());
    s.Select(0, 4);
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdCopy));
    EXPECT_EQ(s.Stack().GetSize(), 0);
    s.Select(14, 14);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdPaste));
    EXPECT_EQ(s.Text(), L"one two three\none four five");
    EXPECT_EQ(s.Stack().GetUndo(0), L"Paste");
    s.Select(8, 14);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdCut));
    EXPECT_EQ(s.Text(), L"one two one four five");
    // Paste over a range replaces it, in one step.
    s.Select(0, 3);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdPaste));
    EXPECT_EQ(s.Text(), L"three\n two one four five");
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"one two one four five");
}

TEST(TextCmdHelper, CutKeepsTheTextWhenTheClipboardRefusesIt)
{
    HelperScene s;
    TextClipboard::SetSystem([](const std::wstring&) { return false; }, [] { return std::optional<std::wstring>(); });
    s.Select(0, 3);
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdCut));
    EXPECT_EQ(s.Text(), L"one two three\nfour five");
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(TextCmdHelper, PlainTextFromOtherProgramsPastesWithParagraphEnds)
{
    HelperScene s(L"");
    std::wstring outside = L"a\r\nb\rc\nd\x01\xFFFC";
    TextClipboard::SetSystem([](const std::wstring&) { return true; }, [&] { return std::optional(outside); });
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdPaste));
    EXPECT_EQ(s.Text(), L"a\nb\nc\nd");
}

TEST(TextCmdHelper, WithoutEditableTextCommandsGoToTheObjects)
{
    HelperScene s;
    s.Select(0, 3);
    s.owner.objectMode = true;
    EXPECT_FALSE(s.Run(TextCmdHelper::kCmdSelectAll));
    EXPECT_FALSE(s.Run(TextCmdHelper::kCmdCopy));
    EXPECT_FALSE(s.Run(TextCmdHelper::kCmdCut));
    EXPECT_FALSE(s.Run(40876));
    // Clear falls back on deleting the selected objects.
    EXPECT_TRUE(s.Run(TextCmdHelper::kCmdClear));
    EXPECT_EQ(s.owner.objectsDeleted, 1);
    EXPECT_EQ(s.Text(), L"one two three\nfour five");
    EXPECT_EQ(s.Stack().GetSize(), 0);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdCopy), -1);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdSelectAll), -1);
}

TEST(TextCmdHelper, UpdateRules)
{
    struct Case {
        const char* name;
        std::function<void(HelperScene&)> setUp;
        uint32_t id;
        int expected;
    } cases[] = {
        {"copy with a range", [](HelperScene& s) { s.Select(0, 2); }, TextCmdHelper::kCmdCopy, 1},
        {"copy with a caret", [](HelperScene& s) { s.Select(2, 2); }, TextCmdHelper::kCmdCopy, 0},
        {"cut with a caret", [](HelperScene& s) { s.Select(2, 2); }, TextCmdHelper::kCmdCut, 0},
        {"line break in artistic text", [](HelperScene& s) { s.owner.inFrame = false; }, TextCmdHelper::kCmdBreakLine, 1},
        {"column break in artistic text", [](HelperScene& s) { s.owner.inFrame = false; }, TextCmdHelper::kCmdBreakColumn, 0},
        {"page break in an HTML frame", [](HelperScene& s) { s.owner.html = true; }, TextCmdHelper::kCmdBreakPage, 0},
        {"special character with several objects", [](HelperScene& s) { s.owner.multiple = true; }, 40887, 0},
        {"special character", [](HelperScene&) {}, 40887, 1},
        {"an id between special characters", [](HelperScene&) {}, 40808, -1},
        {"kerning stubs", [](HelperScene&) {}, TextCmdHelper::kCmdPositiveKern, 0},
        {"change case", [](HelperScene& s) { s.owner.objectMode = true; }, TextCmdHelper::kCmdUpperCase, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperScene s;
        c.setUp(s);
        EXPECT_EQ(s.Update(c.id), c.expected);
    }
}

TEST(TextCmdHelper, OnlyTheSameFormattingAgainJoinsTheLastUndoStep)
{
    HelperScene s;
    const auto set = [](int attribute, int value) {
        Story::CGlyphAttsDelta delta;
        delta.Add(attribute, CVariant(int32_t(value)));
        return delta;
    };
    const auto has = [&](int attribute) {
        const CVariant* v = s.story->GetGlyphAtts(5)->Get(attribute);
        return v && v->ToString() == L"1";
    };
    s.Select(4, 7);
    s.helper.ApplyGlyphDeltaNamed(set(Story::GlyphAttNo::kBold, 1), L"Bold");
    s.helper.ApplyGlyphDeltaNamed(set(Story::GlyphAttNo::kItalic, 1), L"Italic");
    ASSERT_EQ(s.Stack().GetSize(), 2);
    EXPECT_TRUE(has(Story::GlyphAttNo::kBold) && has(Story::GlyphAttNo::kItalic));
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_TRUE(has(Story::GlyphAttNo::kBold));
    EXPECT_FALSE(has(Story::GlyphAttNo::kItalic));
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_FALSE(has(Story::GlyphAttNo::kBold));

    // Bold given twice in a row (on, then off again) is one step.
    HelperScene t;
    t.Select(4, 7);
    t.helper.ApplyGlyphDeltaNamed(set(Story::GlyphAttNo::kBold, 1), L"Bold");
    t.helper.ApplyGlyphDeltaNamed(set(Story::GlyphAttNo::kBold, 0), L"Bold");
    EXPECT_EQ(t.Stack().GetSize(), 1);
}

TEST(TextCmdHelper, FormattingIsOneStepAndPreviewsLeaveNothingBehind)
{
    HelperScene s;
    Story::CGlyphAttsDelta bold;
    ASSERT_TRUE(bold.Add(Story::GlyphAttNo::kBold, CVariant(1)));
    const auto sized = [](int hundredths) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(hundredths)));
        return delta;
    };
    const auto sizeAt = [&](size_t pos) {
        const CVariant* v = s.story->GetGlyphAtts(pos)->Get(Story::GlyphAttNo::kSize);
        return v ? v->ToString() : std::wstring(L"none");
    };
    s.Select(4, 7);
    s.helper.ApplyGlyphDeltaNamed(bold, L"Bold");
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Bold");
    Story::CGlyphAttsDelta common;
    std::set<int> varying;
    ASSERT_TRUE(s.helper.GetGlyphAttsRange(common, &varying));
    ASSERT_NE(common.Get(Story::GlyphAttNo::kBold), nullptr);
    EXPECT_EQ(common.Get(Story::GlyphAttNo::kBold)->ToString(), L"1");
    // Wider than the bold word: boldness differs.
    s.Select(0, 7);
    ASSERT_TRUE(s.helper.GetGlyphAttsRange(common, &varying));
    EXPECT_EQ(varying.count(Story::GlyphAttNo::kBold), 1u);

    // Three sizes hovered, then the pointer leaves: as before, no step.
    const std::wstring before = sizeAt(5);
    for (int size : {1800, 2400, 3600}) {
        s.helper.PreviewGlyphDelta(sized(size));
        EXPECT_EQ(sizeAt(5), std::to_wstring(size));
    }
    s.helper.CancelPreview();
    EXPECT_EQ(sizeAt(5), before);
    EXPECT_EQ(s.Stack().GetSize(), 1);
    // Hovered, then chosen: one step.
    s.helper.PreviewGlyphDelta(sized(1800));
    s.helper.ApplyGlyphDeltaNamed(sized(2400), L"Point Size");
    EXPECT_FALSE(s.helper.HasPreview());
    EXPECT_EQ(sizeAt(5), L"2400");
    ASSERT_EQ(s.Stack().GetSize(), 2);
    s.Stack().Undo();
    EXPECT_EQ(sizeAt(5), before);
}

TEST(TextCmdHelper, TheCharacterCodeToggleTurnsCodesIntoCharactersAndBack)
{
    struct Case {
        const char* name;
        std::wstring text;
        size_t from, to;
        std::wstring after;
    } cases[] = {
        {"a code before the caret", L"price 20AC", 10, 10, L"price \u20AC"},
        {"with its U+", L"see U+00e9", 10, 10, L"see \u00e9"},
        {"a letter that is no code", L"caf\u00e9", 4, 4, L"caf00E9"},
        {"the longest run of at most six digits that names a character", L"ab1234567", 9, 9, L"ab12\U00034567"},
        {"a selected code", L"x 263A y", 2, 6, L"x \u263A y"},
        {"a control code stays text: the letter before goes to its code", L"001F", 4, 4, L"0010046"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperScene s(c.text);
        s.Select(c.from, c.to);
        ASSERT_TRUE(s.Run(TextCmdHelper::kCmdToggleCharCode));
        EXPECT_EQ(s.Text(), c.after);
        s.Stack().Undo();
        EXPECT_EQ(s.Text(), c.text);
    }
    // Nothing before the caret: nothing happens, no step.
    HelperScene s(L"abc");
    s.Select(0, 0);
    s.Run(TextCmdHelper::kCmdToggleCharCode);
    EXPECT_EQ(s.Text(), L"abc");
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(TextCmdHelper, SortIsOfferedForSeveralParagraphsAndSortsWhatTheDialogChose)
{
    TextCmdHelper::SetSortDialog([](TextCmdHelper::SortChoice& choice) {
        choice.flags = 0; // descending, with case, numbers as text
        return true;
    });
    struct Case {
        const char* name;
        std::wstring text;
        size_t from, to;
        int enabled;
    } cases[] = {
        {"a caret in a story of several paragraphs", L"one\ntwo\nthree\nfour", 2, 2, 1},
        {"a caret where only one paragraph has text", L"one\n\n", 1, 1, 0},
        {"a range inside one paragraph", L"one\ntwo\nthree\nfour", 0, 2, 0},
        {"from the next-to-last paragraph to the last", L"one\ntwo\nthree\nfour", 9, 16, 0},
        {"from a paragraph earlier to the last", L"one\ntwo\nthree\nfour", 5, 16, 1},
        {"two paragraphs with one after them", L"one\ntwo\nthree\nfour", 0, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperScene s(c.text);
        s.Select(c.from, c.to);
        EXPECT_EQ(s.Update(TextCmdHelper::kCmdSortWordList), c.enabled);
    }
    HelperScene s(L"pear\napple\nfig\n");
    s.Select(0, 0);
    ASSERT_TRUE(s.Run(TextCmdHelper::kCmdSortWordList));
    EXPECT_EQ(s.Text(), L"pear\nfig\napple\n");
    s.Stack().Undo();
    EXPECT_EQ(s.Text(), L"pear\napple\nfig\n");
    // Cancelled, or without a dialog, nothing happens.
    TextCmdHelper::SetSortDialog([](TextCmdHelper::SortChoice&) { return false; });
    s.Run(TextCmdHelper::kCmdSortWordList);
    EXPECT_EQ(s.Text(), L"pear\napple\nfig\n");
    TextCmdHelper::SetSortDialog(nullptr);
    EXPECT_EQ(s.Update(TextCmdHelper::kCmdSortWordList), 0);
}
