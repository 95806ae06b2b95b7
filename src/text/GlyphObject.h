#pragma once
// A page object anchored in a story: one placeholder character that owns
// the object and its anchor settings. Inline, the object sits on the text
// line like a large character (aligned to the line's top, middle, bottom or
// descender, optionally scaled to the font size) and is drawn there.
// Floating objects take no room on the line and are placed by their frame.
// The object knows the glyph as its inline holder: taking the object out of
// the text (deleting it, or a command's removal) takes the glyph out of its
// story.
#include "objects/IInlineHolder.h"
#include "platform/geometry/CRect.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "text/AnchoredObjectSettings.h"

#include <memory>
#include <string>

class DrawObject;
class KendrelDoc;
namespace Story {
class CStory;
}

class GlyphObject : public Story::CGlyphPlaceHolder, public IInlineHolder {
public:
    static constexpr const char* kClassName = "GlyphObject";

    GlyphObject();
    GlyphObject(std::unique_ptr<DrawObject> object, KendrelDoc* document);
    // A duplicate of the other's object with the same settings.
    GlyphObject(const GlyphObject& other);
    ~GlyphObject() override;
    GlyphObject& operator=(const GlyphObject&) = delete;

    DrawObject* GetObject() const override { return m_object.get(); }
    // Holds the object; the one held before is deleted.
    void SetObject(std::unique_ptr<DrawObject> object);
    // Anchors the object and hands back the one it replaces.
    std::unique_ptr<DrawObject> ExchangeObject(std::unique_ptr<DrawObject> object);
    KendrelDoc* GetDocument() const { return m_document; }
    // The story of the document's text that holds the glyph, and where; null
    // when none does.
    Story::CStory* FindStory(size_t& position) const;

    // --- IInlineHolder ---
    KendrelDoc* GetTextDocument() override { return m_document; }
    // The object leaves (null: without being deleted: it is going away, or
    // whoever took it out owns it now) or comes back.
    void SetObject(DrawObject* object) override;
    void RemoveFromStory() override;
    void AddRef() override { Story::CGlyphPlaceHolder::AddRef(); }
    void Release() override { Story::CGlyphPlaceHolder::Release(); }
    std::unique_ptr<InlineAnchorRecord> MakeAnchorRecord() override;
    const AnchoredObjectSettings& GetSettings() const { return m_settings; }
    void SetSettings(const AnchoredObjectSettings& settings) { m_settings = settings; }

    // The factor the inline object is drawn at: 1 unless it scales with the font.
    double GetInlineScale() const;
    // Its height on the line: the font size times the scale when it scales, else its box with margins.
    double GetInlineHeight() const;
    // Whether it can stand as a drop cap or in a table of contents (inline and scaled with the font).
    bool CanBeDropCap() const { return !m_settings.isFloating && m_settings.isInlineScale; }

    // --- CGlyphPlaceHolder ---
    void SetRunMetrics(double fontSize, double ascent, double descent) const override;
    // The run says whether the object shows as an icon (an anchor for a
    // floating object, a picture mark for an inline one) and whether text
    // passes a floating object above and below only.
    void SetRunAtts(const Story::CGlyphAtts& atts) const override;
    // The anchor or picture mark shows at the object's place in the text.
    bool IsIconShown() const { return m_settings.isFloating ? m_floatingIcon : m_inlineIcon; }
    // An inline object drawn as itself on its line.
    bool IsDrawnInline() const { return !m_settings.isFloating && !m_inlineIcon && m_object; }
    double GetWidth() const override;
    double GetAscent() const override;
    double GetDescent() const override;
    void Draw(OrvelGDI::CRenderContext& rc, double x, double baseline) const override;
    // A floating object goes where its settings put it against its anchor's
    // areas (the frame's and page's as the layout gives them, mirrored on a
    // left-hand page when its settings say), and the text flows around its
    // box grown by its wrap margins. Where the layout does not place
    // floating objects it stays at its anchor, shown as an anchor icon.
    FloatResult PlaceFloating(const Story::CLayout& layout, const Story::CColumn& column, const Story::CLine& line,
                              const Story::CLineRun& run, Floating& placed) const override;
    void DrawFloating(OrvelGDI::CRenderContext& rc, double left, double top) const override;
    std::string GetStoredClassName() const override { return kClassName; }
    // "object" with the object, then the settings' keys.
    bool WriteProperties(IClassProperty* node) const override;
    // Fails without "object". Without "isFloating" the older form is read:
    // "align", "indent" and "margins", which also set the object's wrap.
    bool ReadProperties(IClassProperty* node) override;

private:
    // The object's box under its own transform, and its wrap margins.
    CRect GetBox() const;
    CRect GetMargins() const;
    // The part of the inline height the inline offset moves the object down by.
    double GetOffsetDown() const;
    // A floating object left at its anchor: an anchor as tall as the font's
    // ascent standing on the baseline at x.
    void DrawAnchorIcon(OrvelGDI::CRenderContext& rc, double x, double baseline) const;
    // An inline object shown as its mark: a framed picture as tall as the
    // font's ascent, its left at x.
    void DrawInlineIcon(OrvelGDI::CRenderContext& rc, double x, double baseline) const;
    // Whether the object fits beside the text before its anchor on the
    // anchor's line (else the anchor's area starts below the line): the
    // room left on the line's band, as tall as the box, after the shapes
    // placed so far take theirs.
    bool FitsBesideLine(const Story::CLine& line, const Story::CLineRun& run, double left, double right,
                        double width, double height, const Floating& placed) const;
    // Renders the object, scaled, with its box's top-left at (left, top).
    void RenderAt(OrvelGDI::CRenderContext& rc, double left, double top, double scale) const;

    // The object learns that this glyph holds it.
    void Adopt();

    std::unique_ptr<DrawObject> m_object;
    KendrelDoc* m_document = nullptr; // not owned
    AnchoredObjectSettings m_settings;
    // The run the glyph was last measured in.
    mutable double m_fontSize = 0;
    mutable double m_fontAscent = 0;
    mutable double m_fontDescent = 0;
    // The last composition left the floating object at its anchor.
    mutable bool m_atAnchor = false;
    // How the run it stands in shows it.
    mutable bool m_wrapTopBottom = false;
    mutable bool m_floatingIcon = false;
    mutable bool m_inlineIcon = false;
};
