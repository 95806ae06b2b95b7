#include "web/objects/forms/InnerSpread.h"

#include "document/Page.h"

InnerSpread::InnerSpread()
{
    SetSuppressRemovalHint(true);
    // A spread read back always has a page: a new one has one too, so that
    // a stored inner spread reads back as it was.
    if (GetPageCount() == 0)
        InsertPage(std::make_unique<Page>(), nullptr);
}

InnerSpread::InnerSpread(const InnerSpread& other) : Spread(other)
{
    SetSuppressRemovalHint(true);
}

InnerSpread::~InnerSpread()
{
    SetSuppressRemovalHint(true);
}

CRect InnerSpread::GetScaledExtent() const
{
    const CSize size = GetObjectSize();
    CRect extent(0, 0, size.cx, size.cy);
    GetScale().ApplyTo(extent);
    extent.NormalizeRect();
    return extent;
}

void InnerSpread::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CRect extent = GetScaledExtent();
    // What the contents cover still counts for redrawing.
    CRect visible = GetVisibleBBox();
    if (visible.IsRectEmpty())
        visible = extent;
    else
        visible.UnionRect(visible, extent);
    SetPathBBox(extent);
    SetBoxes(extent, extent, visible);
}

void InnerSpread::ApplyScale(const O2DLtScale& scale)
{
    // The extent grows; the objects inside keep their size and place.
    AddScale(scale);
    UpdateWrapOutline();
}
