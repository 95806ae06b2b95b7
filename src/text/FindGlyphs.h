#pragma once
// What find and replace reads of a story's glyphs: which glyphs are
// characters, which are paragraph ends, breaks or objects in text, the kind
// of an object (a field of some class, a note, an index mark), word and
// paragraph positions, and whether a glyph carries a format.

#include <cstddef>
#include <string>

namespace Story {
class CGlyphAttsDelta;
class CGlyphPlaceHolder;
class CParaAttsDelta;
class CStory;
} // namespace Story

namespace FindGlyphs {

// Kinds of glyphs that patterns name (the "^B", "^F", "^M" and "^g" codes).
enum Kind {
    kColumnBreak = 1,
    kLineBreak = 2,
    kFrameBreak = 3,
    kPageBreak = 4,
    kObject = 5,
    kDateTimeField = 6,
    kSiteInfoField = 7,
    kPageInfoField = 8,
    kPageNumberField = 9,
    kUserDetailsField = 10,
    kWizardStringField = 11,
    kNote = 12,
    kAnchor = 13,
    kMergeField = 14,
    kIndexMark = 15,
    kGlyphIndex = 16,
    kCrossReference = 17,
    kVariableField = 18,
    kKindCount
};

// The classes of fields are told apart by tests that their own modules
// register (a field module that does not exist yet leaves its kind
// matching nothing). Notes, index marks and variable fields are known.
using KindTest = bool (*)(const Story::CGlyphPlaceHolder&);
void RegisterKind(int kind, KindTest test);

// A character glyph: not a paragraph end, a break or an object.
bool IsCharacter(const Story::CStory& story, size_t pos);
bool IsParagraphEnd(const Story::CStory& story, size_t pos);
bool IsOfKind(const Story::CStory& story, size_t pos, int kind);
// Whether the kind is tested against the find format.
bool IsFormatted(int kind);

enum PositionFlag { kParagraphStart = 1, kParagraphEnd = 2, kWordStart = 4, kWordEnd = 8 };
int GetPositionFlags(const Story::CStory& story, size_t pos);
// The glyph before starts the story or is not a letter or digit, and the
// end is the story's end, a paragraph end or a glyph that is not one.
bool IsWholeWord(const Story::CStory& story, size_t start, size_t end);
// A straight quote in find text matches the typographic ones.
bool IsQuoteEquivalent(wchar_t pattern, wchar_t text);

// The glyph's attributes hold every value of the glyph change and its
// paragraph's every value of the paragraph change (null holds always).
bool HasFormat(const Story::CStory& story, size_t pos, const Story::CGlyphAttsDelta* glyph,
               const Story::CParaAttsDelta* para);

// The glyph is part of a hyperlink that links somewhere.
bool IsInHyperlink(const Story::CStory& story, size_t pos);
// The glyph's font (through its styles) is not on this machine.
bool HasMissingFont(const Story::CStory& story, size_t pos);

} // namespace FindGlyphs
