#pragma once
// The numbers under which attribute changes (CAttsDelta) hold the plain
// values the engine reads. Integers keep their own numbers; booleans,
// texts and reals are numbered from their own bases so that the kinds
// never collide. Object attributes (CAtt) are numbered apart.

namespace Story {

namespace GlyphAttNo {
constexpr int kBoolBase = 1000;
constexpr int kStringBase = 2000;

// Integers.
constexpr int kSize = 2;          // em size in hundredths of a point
constexpr int kTracking = 5;      // extra advance per glyph, thousandths of an em
constexpr int kBaselineShift = 7; // hundredths of a point, up
constexpr int kPosition = 8;      // CGlyphAtts::Position: normal, superscript, subscript
constexpr int kCaps = 9;          // CGlyphAtts::Caps: as typed, all capitals, small capitals
constexpr int kSpellStatus = 17;
constexpr int kSkew = 18;         // tenths of a degree the glyphs lean right (negative: left)
// Non-zero on glyphs that no installed font can show; pasted text carries
// it until the paste clears it.
constexpr int kBadGlyph = 25;
// Booleans.
constexpr int kBold = kBoolBase + 0;
constexpr int kItalic = kBoolBase + 1;
constexpr int kUnderline = kBoolBase + 2;
constexpr int kStrikeOut = kBoolBase + 3;
constexpr int kHidden = kBoolBase + 4;
// How an object standing in the text shows there: text flows above and
// below a floating object only; a floating object shows as an anchor; an
// inline object shows as an icon (and a floating one is then left unplaced).
constexpr int kObjectWrapTopBottom = kBoolBase + 20;
constexpr int kFloatingAsIcon = kBoolBase + 21;
constexpr int kObjectAsIcon = kBoolBase + 22;
// Texts.
constexpr int kFontName = kStringBase + 0;
constexpr int kLanguage = kStringBase + 1; // BCP 47 code, "" for the root's
// Object attributes.
constexpr int kHyperlink = 0; // a CHyperLinkAtt
constexpr int kColour = 1; // a CColorAtt
} // namespace GlyphAttNo

namespace ParaAttNo {
constexpr int kStringBase = 2000;

constexpr int kAlignment = 0;     // CParaAtts::Alignment
constexpr int kLeftIndent = 1;    // document units
constexpr int kRightIndent = 2;
constexpr int kFirstIndent = 3;   // added to the left indent on the first line
constexpr int kSpaceBefore = 5;
constexpr int kSpaceAfter = 6;
constexpr int kLineSpacing = 7;   // percent of the natural line height
constexpr int kTabInterval = 17;  // default tab spacing, document units; 0 for half an inch
constexpr int kDirection = 18;    // 0 from the text, 1 left to right, 2 right to left
// Lists: the paragraph's kind of list, its level (0 outermost) and how
// each level is numbered. Text of the level stands in by one list indent
// per level; the marker hangs in the indent before it.
constexpr int kListType = 19;     // CParaAtts::ListType
constexpr int kListLevel = 20;    // 0..8
constexpr int kListRestart = 21;  // 1: numbering starts again at this paragraph
constexpr int kListStart = 22;    // the first number of the list
constexpr int kListNumbers = 23;  // NumberFormat::Type of the numbers
constexpr int kListIndent = 24;   // document units per level; 0 for a quarter inch
// Tab stops as text: "position:kind" pairs separated by ';' (kind L, C, R).
constexpr int kTabs = kStringBase + 0;
// Contents marks: the name of the table of contents a paragraph belongs to,
// and the source style its entry was made from (empty on the title).
constexpr int kTocName = kStringBase + 1;
constexpr int kTocSource = kStringBase + 2;
// Object attributes: rules drawn above the paragraph's first line and below
// its last (CLineAtt), each taking the room it needs.
constexpr int kRuleAbove = 3;
constexpr int kRuleBelow = 4;
// The bullet of a bullet list and the text after a list number.
constexpr int kListBullet = kStringBase + 3;
constexpr int kListSuffix = kStringBase + 4;
} // namespace ParaAttNo

} // namespace Story
