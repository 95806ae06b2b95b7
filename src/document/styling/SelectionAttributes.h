#pragma once
// Reads the fill, line and transparency that a selection shows as one: the
// first set value of the selected objects in order, groups answering for
// their members. A reading is null when there is nothing to report, the
// library's none value when everything found was none, and a value
// otherwise. Built on the stack around one request.
#include "document/styling/SelectionText.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CmdTransaction;
class DrawObject;
class IFillSwatch;
class ObStyle;
class ObStyleAtt_LineStyle;
class Selection;
class SelectionCmd;
namespace OrvelGDI {
class CFill;
class CWarpMesh;
class CLineStyle;
} // namespace OrvelGDI

class SelectionAttributes {
public:
    // A line as the selection shows it: set when both members are present
    // and neither is none.
    struct LinePair {
        const OrvelGDI::CLineStyle* style = nullptr;
        const OrvelGDI::CFill* fill = nullptr;
        bool IsSet() const;
        bool IsEmpty() const { return !style && !fill; }
    };

    SelectionAttributes(Selection* selection, bool forceMultiple = false)
        : m_selection(selection), m_forceMultiple(forceMultiple)
    {
    }
    virtual ~SelectionAttributes() = default;

    bool IsMultiple() const;
    // The selection holds a text selection with some text in it.
    bool HasTextSelection() const;
    // A text selection in one object: fills and lines go to the text.
    bool IsTextMode() const { return HasTextSelection() && !IsMultiple(); }

    // Fill kinds 0 the objects' fill, 1 and 3 the text's colour, 2 the
    // line's colour, 4 the background (a highlight in text); in text mode
    // kind 0 reads the text's colour.
    const OrvelGDI::CFill* GetFill(int kind) const;
    // The objects' brush fill; then, in multiple mode, the art text of all
    // selected objects, else a single art text's own, is read at the key
    // (fromText set when the text answered).
    const OrvelGDI::CFill* GetObjectsFill(bool* fromText = nullptr, int key = SelectionText::kHighlight) const;
    // The colour of the current text (key 1).
    const OrvelGDI::CFill* GetTextFill() const;
    // The objects' line; then the text's outline; the none pair when every
    // line found is none.
    LinePair GetObjectsLine() const;
    // In text mode the text's outline, else the objects' line.
    LinePair GetLine() const;
    // The outline of the current text (of all art text in multiple mode);
    // empty when every object is HTML text, which has no outline.
    LinePair GetTextLine() const;
    const OrvelGDI::CLineStyle* GetLineStyle() const;
    // Kind 0 the brush transparency (in text mode the highlight's), 1 the
    // text's transparency while there is a text selection, 2 the line's (in
    // text mode the outline's), of the first object.
    const OrvelGDI::CFill* GetTransparency(int kind) const;

    // The first object's transparency; in text mode the text's. Null for
    // an empty selection.
    const OrvelGDI::CFill* GetFirstObjectTransparency() const;

    // Whether the fill controls may offer a kind: 0 and 4 when any object
    // takes a fill, 1 when any holds text, 2 always.
    bool CanApply(int kind) const;
    // Shows the selection's fills on the swatch, each placed on the
    // selection's bounds and only where the selection can take it (a single
    // art text counts as text). Nothing is selected: empty and usable.
    // Objects whose colours are their own are in it: empty and unusable.
    void UpdateFillControl(IFillSwatch& control) const;
    // The first object's box (through the inverse of its scale when asked);
    // the zero rectangle for an empty selection.
    virtual CRect GetBounds(bool inverseScale = false) const;
    // A copy of the fill placed on the selection's bounds (from the frame
    // stored fills keep their control points in); null for none.
    std::unique_ptr<OrvelGDI::CFill> FitFill(const OrvelGDI::CFill* fill) const;
    // A copy placed on the rectangle; unplaced for none, solid fills and an
    // empty rectangle; null for an empty selection or no fill.
    std::unique_ptr<OrvelGDI::CFill> FitFillTo(const OrvelGDI::CFill* fill, const CRect& rect) const;

    // The text selected in the single object (a single art text's whole
    // text when none is); empty when none.
    SelectionText::Texts GetCurrentText() const;
    // All text of the kinds asked (DrawObject::TextKind) in every selected
    // object, each story whole.
    SelectionText::Texts GetAllText(int kinds) const;

    static LinePair NonePair();

    // --- Applying: each change is one undoable step on the selection's
    // document. ---
    // Kind 0 (and 4) the objects' fill, in text mode the text's highlight;
    // 1 and 3 the text's colour; 2 the line's colour, in text mode the
    // text's outline colour.
    bool ApplyFill(const OrvelGDI::CFill& fill, int kind);
    // Kind 0 the objects' transparency, 2 their line's. With a text
    // selection, or a single art text, outside multiple mode (and for kind
    // 1 always): the text's highlight (0), outline (2) or text (1)
    // transparency.
    bool ApplyTransparency(const OrvelGDI::CFill& fill, int kind);
    // The parts of the line style the change flags name replace each
    // object's own ("Line Weight" for the width alone); in text mode the
    // text's outline.
    bool ApplyLine(const OrvelGDI::CLineStyle& style, unsigned changeFlags);
    // The style on every selected object, in one step "Apply Object Style".
    // The text inside takes the style's character and paragraph formatting
    // and its transparency, line colour, line transparency and line style:
    // the selected text of a single object, else all of each object's text.
    // Objects without text, and every object when several are styled, take
    // the style's own look (artistic text no fill: its text shows it) and
    // follow the style; a single object holding text takes only the style's
    // effects and follows no style.
    bool ApplyAttributes(const ObStyle& style);
    // A new style made from the first selected object (its own look and
    // decoration as well as its text's in multiple mode); null for an empty
    // selection.
    Kernel::CPtr<ObStyle> MakeObjectStyle() const;
    // The style's attributes that text has too, as glyph attributes. An
    // outline that grows with its object is scaled to the size of the text
    // (that of the text selection, or the size the style sets).
    static Story::CGlyphAttsDelta StyleToGlyphDelta(const ObStyle& style, const Story::CSelection* text = nullptr);
    // The style's paragraph formatting, keeping the text's paragraph style.
    static Story::CParaAttsDelta StyleToParaDelta(const ObStyle& style, const Story::CSelection* text);

    void SetUseStack(bool on) { m_useStack = on; }

    // What takes out of an HTML text object's text whatever published HTML
    // text cannot show, as commands of the open transaction; the site's
    // classes live above this layer, so start-up installs it.
    using HtmlTextFix = std::function<void(CmdTransaction&, DrawObject&)>;
    static void SetHtmlTextFix(HtmlTextFix fix);
    // The command that puts a style's warp on one object (the warp commands
    // live above this layer; start-up installs it). It reselects the warp
    // it makes.
    using WarpCommand = std::function<Kernel::CPtr<SelectionCmd>(const OrvelGDI::CWarpMesh& mesh)>;
    static void SetWarpCommand(WarpCommand command);

private:
    // The style's size component, and the outline's "grows with its object".
    static constexpr uint32_t kStyleSizeComponent = 108;
    static constexpr uint32_t kStyleScaleComponent = 57;
    // Document units in a hundredth of a point.
    static constexpr double kUnitsPerHundredthPoint = 10;
    static std::unique_ptr<OrvelGDI::CLineStyle> ScaledOutline(const ObStyle& style, const ObStyleAtt_LineStyle& att,
                                                                int64_t pointSize);
    // The text's fills and transparencies, laid over the selected text as composed.
    static void MapTextFills(Story::CGlyphAttsDelta& delta, const Story::CSelection* text);
    static HtmlTextFix& HtmlTextFixer();
    static WarpCommand& WarpCommander();
    // The style's warp on the working selection's object, through the open
    // transaction; the selection follows the object into its new warp.
    static void ApplyStyleWarp(CmdTransaction& transaction, const ObStyle& style, Selection& working);
    // The style's look on one object: with ownLook all of it, else only its effects.
    static void ApplyStyleToObject(const ObStyle& style, DrawObject& object, bool ownLook, bool artText);
    bool IsSingleArtText() const;
    bool Run(const std::wstring& description, const std::function<void(DrawObject&)>& change);

    Selection* m_selection;
    bool m_forceMultiple;
    bool m_useStack = true;
};
