#pragma once
// Draws composed text into a render context. Glyphs of adjacent runs that
// share the drawing state (font, fills, transparencies, decoration) are
// gathered into one pending run and drawn by one call; any change of state,
// or a jump of the pen (tabs, justification), flushes it first. Object
// attributes of the text (colour fills, highlight colour, transparencies,
// outline, links) are read from the story; spelling marks from the spell
// checker's status. Without a context nothing is drawn and every box counts
// as visible, so subclasses can measure with the same walk.

#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/GDITypes.h"
#include "platform/story/CVisitorLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace OrvelGDI {
class CFill;
class CLineStyle;
class CRenderContext;
} // namespace OrvelGDI
namespace Story {
class CGlyphAttsDelta;
class CStory;
} // namespace Story

class TextRenderer : public Story::CVisitorLayout {
public:
    // Object attributes of text the renderer reads (glyph attribute numbers).
    static constexpr int kLinkAtt = 0;
    static constexpr int kTextColourAtt = 1;
    static constexpr int kBackgroundColourAtt = 2;
    static constexpr int kTextTransparencyAtt = 11;
    static constexpr int kOutlineStyleAtt = 12;
    static constexpr int kOutlineColourAtt = 13;
    static constexpr int kOutlineTransparencyAtt = 14;
    static constexpr int kBackgroundTransparencyAtt = 15;
    // The spell checker's status of a glyph that is marked as misspelt.
    static constexpr int kMisspelt = 2;

    // How the document shows the links that follow its style.
    struct LinkStyle {
        bool underline = true;
        OrvelGDI::COLORREF colour = 0xFF0000;  // blue, red in the low byte
    };

    // The context is borrowed and may be null.
    explicit TextRenderer(OrvelGDI::CRenderContext* rc, std::optional<LinkStyle> documentLinks = std::nullopt);
    ~TextRenderer() override;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The two passes of a frame: backgrounds first, then the text.
    void SetDrawText(bool on) { m_drawText = on; }
    void SetDrawBackgrounds(bool on) { m_drawBackgrounds = on; }
    bool GetDrawBackgrounds() const { return m_drawBackgrounds; }
    // Returns the previous value.
    bool SetSpellingMarks(bool on);
    // Off: a text colour with a non-solid fill draws as its plain colour.
    void SetAllowNonSolidFills(bool on) { m_allowNonSolid = on; }

    // Renders one column of the story's layout; the story (may be null: then
    // no object attributes and no spelling marks) gives the text's object
    // attributes. Holds the story root's lock while it walks. False when the
    // context's drawing was aborted.
    bool RenderColumn(Story::CColumn& column, Story::CStory* story);
    // Every column of a frame (body columns, then note columns); spelling
    // marks stop at the frame's bounds.
    bool RenderFrame(const std::vector<Story::CColumn*>& columns, Story::CStory* story, const O2DDblRect& bounds);

    bool VisitLine(Story::CColumn& column, const Story::CLine& line, size_t index) override;
    bool VisitRun(Story::CColumn& column, const Story::CLine& line, const Story::CLineRun& run) override;

    const Story::CLine* GetCurrentLine() const { return m_line; }
    OrvelGDI::CRenderContext* GetRC() const { return m_rc; }
    double GetPendingAdvance() const { return m_pending.advance; }
    double GetPendingLeft() const { return m_pending.left; }

protected:
    // The glyphs gathered for one drawing call, in document units.
    struct PendingRun {
        std::vector<uint32_t> glyphs;
        std::vector<O2DDblPoint> at;
        double left = 0;     // pen x where the run starts
        double advance = 0;  // total advance
        bool IsEmpty() const { return advance == 0 && glyphs.empty(); }
    };
    // The drawing state; each member replaced only when it differs by value.
    struct State;

    // Draws (when drawing) and empties the pending run.
    virtual void FlushRun();
    virtual void DrawRunText(const PendingRun& run);
    virtual void DrawSpellingMarks();
    virtual bool IsRectVisible(const O2DDblRect& rect) const;
    // Lets a subclass replace the text fill; null keeps it.
    virtual std::unique_ptr<OrvelGDI::CFill> FilterTextFill(const OrvelGDI::CFill& fill) { (void)fill; return nullptr; }
    // An object standing in the text (a run without glyphs).
    virtual void DrawPlaceHolder(const Story::CLineRun& run);
    // The rules above a paragraph's first line and below its last, in the
    // room composition left for them (text pass only).
    virtual void DrawParagraphRules(const Story::CColumn& column, const Story::CLine& line);
    // The rules above the notes placed in the column (text pass only).
    virtual void DrawNoteSeparator(const Story::CColumn& column);
    // The highlight behind a stretch of the current line.
    virtual void DrawBackgroundBox(double left, double width);
    // The underline and strike-through of the current state across a
    // stretch of the current line, in the current brush.
    void DrawDecorationBoxes(double left, double advance);
    const PendingRun& GetPending() const { return m_pending; }
    // The marked stretches of the current line, flat (start x, end x, descent).
    struct SpellingSpan {
        double start, end, descent;
    };
    const std::vector<SpellingSpan>& GetSpellingSpans() const { return m_spans; }
    bool IsSpellingMarksOn() const { return m_spellingMarks; }

    // Makes the attributes of (a piece of) the run current, flushing when the state changes.
    void ApplyAtts(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts);
    // The text object attributes of the glyph at a story offset (null without a story).
    const Story::CGlyphAttsDelta* GetObjectAtts(size_t offset) const;
    bool IsUnderlined() const;
    bool IsStruck() const;

    const OrvelGDI::CFill& GetTextFill() const;
    const OrvelGDI::CFill* GetTextTransparency() const;
    const OrvelGDI::CFill& GetOutlineFill() const;
    const OrvelGDI::CLineStyle& GetOutlineStyle() const;
    const OrvelGDI::CFill* GetOutlineTransparency() const;
    // An outline style and fill that show: the glyphs are stroked.
    bool HasVisibleOutline() const;
    const Story::CLineRun* GetCurrentRun() const { return m_run; }
    double GetPenX() const { return m_penX; }

private:
    // The colour replacing the text's own, when one does.
    std::optional<OrvelGDI::COLORREF> GetTextColourOverride(const Story::CGlyphAttsDelta* atts) const;
    void UpdateFont(const Story::CLineRun& run);
    void UpdateBackground(const Story::CGlyphAttsDelta* atts);
    void UpdateTextFill(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts);
    void UpdateOutline(const Story::CGlyphAttsDelta* atts);
    void UpdateTransparencies(const Story::CGlyphAttsDelta* atts);
    void UpdateDecoration(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts);
    // Adds glyphs of the run standing between left and right to the pending run.
    void AddGlyphs(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts, size_t first, size_t last,
                   double left, double right);
    void AddGlyphs(const Story::CLineRun& run, const Story::CGlyphAttsDelta* atts, const std::vector<size_t>& glyphs,
                   double left, double right);
    void CollectSpellingSpans(const Story::CLine& line);
    void EndLine();
    // Draws composed lines of the column that show the story's text.
    bool RenderLines(Story::CColumn& column, const std::vector<Story::CLine>& lines, Story::CStory* story);

    OrvelGDI::CRenderContext* m_rc;
    std::optional<LinkStyle> m_documentLinks;
    Story::CStory* m_story = nullptr;
    std::optional<O2DDblRect> m_frameBounds;
    const Story::CLine* m_line = nullptr;
    const Story::CLineRun* m_run = nullptr;
    double m_penX = 0;
    bool m_drawText = true;
    bool m_drawBackgrounds = false;
    bool m_spellingMarks = true;
    bool m_allowNonSolid = true;
    int m_composeTarget = 1; // of the layout the column being drawn belongs to
    std::unique_ptr<State> m_state;
    PendingRun m_pending;
    std::vector<SpellingSpan> m_spans;
};
