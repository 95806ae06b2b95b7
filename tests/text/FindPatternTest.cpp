#include "platform/story/CGlyphBreak.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CFactory.h"
#include "platform/story/CStory.h"
#include "text/FindReplaceTool.h"
#include "text/GlyphFieldVariable.h"
#include "text/StoryRoot.h"

#include <gtest/gtest.h>

namespace {

struct Text {
    StoryRoot root{nullptr, nullptr};
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    explicit Text(std::wstring_view text)
    {
        root.Append(story.get());
        story->SetText(text);
    }
};

// What a forward search of the whole story finds: the matched text, or
// "none"; "[n]" for a match of no glyph at n.
std::wstring Find(FindReplaceTool& tool, Story::CStory& story)
{
    FindMatch match;
    if (!tool.SearchRange(FindReplaceTool::kAllStories, false, story, 0, story.GetLength(), match))
        return L"none";
    if (match.from == match.to)
        return L"[" + std::to_wstring(match.from) + L"]";
    return story.GetText().substr(match.from, match.to - match.from);
}

} // namespace

TEST(FindPatternTest, PatternsMatchTheLeftmostThenLongest)
{
    struct Case {
        const wchar_t* pattern;
        const wchar_t* text;
        bool matchCase;
        bool wholeWord;
        const wchar_t* found;
    };
    const Case cases[] = {
        {L"a+", L"caaab", false, false, L"aaa"},
        {L"a*b", L"b", false, false, L"b"},
        {L"a*", L"xyz", false, false, L"none"},  // no empty match where the character differs
        {L"a*", L"xa", false, false, L"a"},
        {L"^w", L"a \t b", false, false, L" \t "},
        {L"^#^#", L"ab 42", false, false, L"42"},
        {L"^<col", L"alcohol col", false, false, L"col"},
        {L"col^>", L"colour col.", false, false, L"col"},
        {L"^$The", L"in The\nThe end", true, false, L"The"},
        {L"end^.", L"the end\nx", false, false, L"end\n"},
        {L"[a-z]", L"Q", false, false, L"Q"},
        {L"[!a-z]", L"Q", true, false, L"Q"},
        {L"[!a-z]", L"Q", false, false, L"none"},
        {L"[\\]]", L"a]", false, false, L"]"},
        {L"^<", L"  ab cd", false, false, L"[2]"},
        {L"a.c", L"xabc", false, false, L"abc"},
        {L"\\*^^", L"a*^", false, false, L"*^"},
        {L"^t^s", L"a\t\u00a0", false, false, L"\t\u00a0"},
        {L"^U+0041", L"aA", true, false, L"A"},
        {L"don't", L"don\u2019t", false, false, L"don\u2019t"},
        {L"^p+", L"wait...!", false, false, L"...!"},
        {L"cat", L"Concat cat", false, true, L"cat"},
        {L"Cat", L"cat", true, false, L"none"},
        {L"a^Brb", L"a\u2028b", false, false, L"a\u2028b"},
    };
    for (const Case& c : cases) {
        Text text(c.text);
        FindReplaceTool tool;
        ASSERT_TRUE(tool.SetFindText(c.pattern, true)) << c.pattern;
        tool.SetMatchCase(c.matchCase);
        tool.SetWholeWord(c.wholeWord);
        EXPECT_EQ(Find(tool, *text.story), c.found) << c.pattern << L" in " << c.text;
    }
}

TEST(FindPatternTest, PatternsPassOverFieldsAndNameGlyphKinds)
{
    Text text(L"ab c. x");
    text.story->DeleteText(2, 3);  // "abc. x": a field goes between b and c
    Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(nullptr, L"v", GlyphFieldVariable::kSite));
    text.story->InsertPlaceHolder(2, field.get());
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0, nullptr));
    text.story->InsertPlaceHolder(4, note.get());
    Kernel::CPtr<Story::CGlyphIndex> mark(new Story::CGlyphIndex(L"entry"));
    text.story->InsertPlaceHolder(text.story->GetLength(), mark.get());

    FindReplaceTool tool;
    struct Case {
        const wchar_t* pattern;
        bool isPattern;
        std::wstring found;
    };
    const std::wstring obj(1, Story::CGlyphPlaceHolder::kCharacter);
    const Case cases[] = {
        {L"abc", true, L"ab" + obj + L"c"},
        {L"abc", false, L"none"},  // plain text does not pass over a field
        {L"^Fv", true, obj},
        {L"c^Mn", true, L"c" + obj},
        {L"x^Mi", true, L"x" + obj},
        {L"^g^.", true, L"none"},
        {L"^Fd", true, L"none"},  // no date field in this text
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tool.SetFindText(c.pattern, c.isPattern));
        EXPECT_EQ(Find(tool, *text.story), c.found) << c.pattern;
    }
}

TEST(FindPatternTest, BadPatternsSayWhatIsWrong)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"[", L"A range was started with [ and not ended with ]"},
        {L"[ab", L"A range was started with [ and not ended with ]"},
        {L"[a-", L"A range was started with [ and not ended with ]"},
        {L"[]", L"No characters specified between the range delimiters [ and ]"},
        {L"[!]", L"No characters specified between the range delimiters [ and ]"},
        {L"[a-]", L"A range of characters between [ and ] was specified incorrectly"},
        {L"[\\", L"The escape character must be followed by another character"},
        {L"ab\\", L"The escape character must be followed by another character"},
        {L"*a", L"The repeat character * must be preceded by another character"},
        {L"a++", L"The repeat character + must be preceded by another character"},
        {L"x^", L"The special character ^ must be followed by another character"},
        {L"^Bx", L"The break specifier ^B was not followed by a valid character"},
        {L"^B", L"The break specifier ^B was not followed by a valid character"},
        {L"^Fz", L"The field specifier ^F was not followed by a valid character"},
        {L"^Mq", L"The mark specifier ^M was not followed by a valid character"},
        {L"^U+00G1", L"Error reading a Unicode character code"},
        {L"^U+12", L"Error reading a Unicode character code"},
    };
    for (const auto& [pattern, line] : cases) {
        FindRegExp regExp;
        std::wstring error;
        EXPECT_FALSE(regExp.Compile(pattern, &error)) << pattern;
        EXPECT_EQ(error, L"The regular expression " + std::wstring(pattern) + L" is invalid :\n" + line);
    }
    FindRegExp regExp;
    ASSERT_TRUE(regExp.Compile(L"^G+00aF", nullptr));
    ASSERT_EQ(regExp.GetElements().size(), 1u);
    EXPECT_EQ(regExp.GetElements()[0].kind, FindRegExp::kGlyph);
    EXPECT_EQ(regExp.GetElements()[0].code, wchar_t(0x00AF));
    EXPECT_TRUE(regExp.Compile(L"", nullptr));
    EXPECT_TRUE(regExp.IsPositionOnly());
    EXPECT_TRUE(regExp.Compile(L"^<^$", nullptr));
    EXPECT_TRUE(regExp.IsPositionOnly());
    EXPECT_TRUE(regExp.Compile(L"^.", nullptr));
    EXPECT_FALSE(regExp.IsPositionOnly());  // a paragraph end is taken
}

TEST(FindPatternTest, ReplacementTextTurnsCodesIntoGlyphs)
{
    FindReplaceTool tool;
    struct Case {
        const wchar_t* text;
        bool codes;
        std::wstring glyphs;
    };
    const Case cases[] = {
        {L"a^.b", true, L"a\nb"},
        {L"a^.b", false, L"a.b"},  // find text: a full stop
        {L"^hN", true, L"\u00adN"},
        {L"x^Bp", true, std::wstring(L"x") + Story::CGlyphBreak::kPageCharacter},
        {L"x^Bp", false, L"xBp"},
        {L"^U+00e9^t", false, L"\u00e9\t"},
        {L"50^", true, L"50^"},  // a trailing ^ stands for itself, not U+0000
        {L"^^", false, L"^"},
    };
    for (const Case& c : cases) {
        std::wstring glyphs;
        ASSERT_TRUE(tool.ConvertText(c.text, glyphs, c.codes)) << c.text;
        EXPECT_EQ(glyphs, c.glyphs) << c.text;
    }
    std::wstring glyphs = L"kept";
    EXPECT_FALSE(tool.ConvertText(L"^U+zz", glyphs, false));
    EXPECT_EQ(glyphs, L"kept");
}
