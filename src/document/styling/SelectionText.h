#pragma once
// The text side of the selection's attributes: the fills, transparencies
// and outline of glyphs, read from text selections and laid over them as
// one undoable step. Glyph keys: 1 text colour, 2 highlight, 11 text
// transparency, 12 outline style, 13 outline colour, 14 outline
// transparency, 15 highlight transparency.
#include "platform/kernel/CRefCount.h"

#include <string>
#include <vector>

class CmdTransaction;
class KendrelDoc;
namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI
namespace Story {
class CAtt;
class CGlyphAttsDelta;
class CParaAttsDelta;
class CSelection;
class CStory;
} // namespace Story

class SelectionText {
public:
    enum Key : int {
        kTextFill = 1,
        kHighlight = 2,
        kTextTransparency = 11,
        kOutlineStyle = 12,
        kOutlineFill = 13,
        kOutlineTransparency = 14,
        kHighlightTransparency = 15,
    };
    using Texts = std::vector<Kernel::CPtr<Story::CSelection>>;

    // Keys 11, 14 and 15 hold transparencies, the others colours.
    static bool IsTransparencyKey(int key);
    // The fill a glyph attribute holds: a text colour or a transparency.
    static const OrvelGDI::CFill* GlyphFillOf(const Story::CAtt* att);

    // Each story selected whole.
    static Texts WholeStories(const std::vector<Story::CStory*>& stories);

    // The first fill at the key that is not none, range by range and run by
    // run (at a caret, the caret's glyph); the none fill when every one found
    // was none or none was set; null without text.
    static const OrvelGDI::CFill* GetFill(const Texts& texts, int key);
    // The fill at the key where the first text starts; null without text.
    static const OrvelGDI::CFill* GetFillAtStart(const Texts& texts, int key);
    // The outline style (key 12) of the first glyph run that has one, with
    // that run's outline colour (key 13, null when it has none); false when
    // no run has an outline style.
    static bool GetOutline(const Texts& texts, const OrvelGDI::CLineStyle*& style, const OrvelGDI::CFill*& fill);

    // Lays the fill at the key over every text, as one undoable step on the
    // document described by the key. A none highlight clears the highlight;
    // an outline colour or transparency given to text without an outline
    // brings a solid outline of 750 units. False when there was no text.
    static bool ApplyFill(KendrelDoc* document, const Texts& texts, const OrvelGDI::CFill* fill, int key,
                          bool useStack = true);
    // The parts of the outline style the change flags name replace the
    // text's own (solid 750 when it has none); a visible outline without a
    // colour gets solid black.
    static bool ApplyOutlineStyle(KendrelDoc* document, const Texts& texts, const OrvelGDI::CLineStyle& style,
                                  unsigned changeFlags, bool useStack = true);

    // Lays the change over every range of every text within the open
    // transaction.
    static void AddToTransaction(CmdTransaction& transaction, const Texts& texts, const Story::CGlyphAttsDelta& delta);
    static void AddToTransaction(CmdTransaction& transaction, const Texts& texts, const Story::CParaAttsDelta& delta);

    // The undo description of a change at the key.
    static std::wstring Description(int key, unsigned changeFlags);
};
