#pragma once
// Keeps the layer effects of objects at the resolution they are shown at:
// a new screen resolution, a preview of one page, or a full refresh after
// the colour scheme or the fonts changed. Warped objects are walked too.
#include "visitors/Visitor.h"

class EffectsVisitor : public Visitor {
public:
    static constexpr uint32_t kUpdateDelayMs = 250;

    EffectsVisitor() : Visitor(0, true) {}

    int RunForDocument(KendrelDoc* document, int dpi);
    int RunForPage(Spread* spread, int dpi);
    int RefreshAll(KendrelDoc* document);

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitWarpObject(Visited<WarpObject> object) override;

    // The object has layer effects that draw something.
    static bool HasEffects(DrawObject& object);

private:
    int m_targetDpi = 0;
    bool m_refreshAll = false;
};
