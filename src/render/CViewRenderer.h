#pragma once
// What a page view's back buffer draws for its invalid parts: the
// pasteboard, then the spreads as the view's tile engine places them.
#include "platform/graphics/CRenderer.h"

class KendrelView;

class CViewRenderer : public OrvelGDI::CRenderer {
public:
    CViewRenderer() = default;
    // The view, set on its first update and when it takes over the display.
    virtual void SetView(KendrelView* view) { m_view = view; }
    KendrelView* GetView() const { return m_view; }

    // Nothing without a view or before the view has a tile engine.
    void Render(OrvelGDI::CRenderContext* rc) override;

private:
    KendrelView* m_view = nullptr;
};
