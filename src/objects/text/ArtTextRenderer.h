#pragma once
// The text renderer of an artistic text object, which knows when its text
// must be drawn as outlines (stretched, outlined, or a fill the device
// cannot show as text); and its two measuring walks: ArtTextRenderCheck
// finds whether any run needs outlines or has transparent text, and
// ArtTextBBox the area the outlined runs cover.

#include "platform/geometry/CRect.h"
#include "text/render/TextRenderer.h"

class ArtTextObject;

class ArtTextRenderer : public TextRenderer {
public:
    // Scale factors further apart than this stretch the glyphs.
    static constexpr double kStretchTolerance = 0.01;

    ArtTextRenderer(ArtTextObject& object, OrvelGDI::CRenderContext* rc,
                    std::optional<LinkStyle> documentLinks = std::nullopt)
        : TextRenderer(rc, documentLinks), m_object(object)
    {
    }

    // Renders the object's column.
    bool Render();
    // For the run about to be drawn.
    bool NeedsOutlines() const;
    ArtTextObject& GetObject() const { return m_object; }

private:
    ArtTextObject& m_object;
};

class ArtTextRenderCheck : public ArtTextRenderer {
public:
    explicit ArtTextRenderCheck(ArtTextObject& object) : ArtTextRenderer(object, nullptr) {}

    bool IsOutlinesNeeded() const { return m_outlines; }
    bool HasTransparency() const { return m_transparency; }

protected:
    void FlushRun() override;

private:
    bool m_outlines = false;
    bool m_transparency = false;
};

class ArtTextBBox : public ArtTextRenderer {
public:
    explicit ArtTextBBox(ArtTextObject& object);

    // The column's box grown by the boxes of the outlined runs (in the
    // column's space, before the object's scale).
    const CRect& GetRect() const { return m_rect; }

protected:
    void FlushRun() override;

private:
    CRect m_rect;
};
