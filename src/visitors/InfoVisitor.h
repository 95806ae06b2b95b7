#pragma once
// The general gathering walk: counts what it meets and collects the objects
// into a selection that the caller then reads.
#include "document/Selection.h"
#include "visitors/Visitor.h"

class InfoVisitor : public Visitor {
public:
    InfoVisitor(KendrelDoc* document, bool allowDuplicates, bool skipAnchored, uint32_t flags);

    // Objects anchored in text (or inside one) are skipped with their
    // children when skip-anchored is set; every other object is gathered.
    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitPageContent(Spread* spread) override;
    // Counted as a mode spread and walked as page content (a page too).
    int VisitModeSpread(Spread* spread) override;
    int VisitLogoSpread(Spread* spread) override;

    Selection& GetSelection() { return m_selection; }
    const Selection& GetSelection() const { return m_selection; }
    int GetPagesWalked() const { return m_pages; }
    int GetObjectsMet() const { return m_objects; }
    int GetFramesMet() const { return m_frames; }
    int GetModeSpreadsWalked() const { return m_modeSpreads; }

    // The object or one of its ancestors sits inline in text.
    static bool IsAnchoredInText(const DrawObject* object);

protected:
    // Counts and adds the object; a text frame counts as a frame when asked.
    void Gather(DrawObject* object, bool countFrame = true);
    bool SkipsAnchored() const { return m_skipAnchored; }

private:
    int m_pages = 0;
    int m_objects = 0;
    int m_frames = 0;
    int m_modeSpreads = 0;
    Selection m_selection;
    bool m_allowDuplicates;
    bool m_skipAnchored;
};
