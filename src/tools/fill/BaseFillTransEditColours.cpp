// The studio tabs' colours on the fill and transparency tools: applied to
// the selected handle, dropped on a handle or the fill line, or handed on.
#include "tools/fill/BaseFillTransEditTool.h"

#include "document/tile/TileEngine.h"
#include "platform/graphics/CFillSolid.h"
#include "tools/fill/FillEdit.h"
#include "view/CDroppingFill.h"

using namespace OrvelGDI;

namespace {
// Only a solid fill counts; its colour is the one a drop or an apply gives.
const CFillSolid* SolidOf(const CObject& notification)
{
    const auto* dropping = dynamic_cast<const CDroppingFill*>(&notification);
    const CFill* fill = dropping ? dropping->GetFill() : dynamic_cast<const CFill*>(&notification);
    return fill && !fill->IsNone() ? dynamic_cast<const CFillSolid*>(fill) : nullptr;
}
} // namespace

bool BaseFillTransEditTool::TakeColourOrHandOn(bool taken)
{
    if (taken) {
        InvalidateEditor();
        return true;
    }
    CloseEditor();
    ReturnToPreviousTool();
    return false;
}

bool BaseFillTransEditTool::OnColourApplied(const CObject& notification)
{
    const CFillSolid* solid = SolidOf(notification);
    return TakeColourOrHandOn(m_editor && solid && m_editor->ApplyColour(solid->GetColour()));
}

bool BaseFillTransEditTool::OnColourDropped(const CObject& notification, CPoint client)
{
    if (!m_editor)
        return false;
    const CFillSolid* solid = SolidOf(notification);
    return TakeColourOrHandOn(solid && m_editor->DropColour(solid->GetColour(), client));
}

int BaseFillTransEditTool::OnColourDragOver(const CObject& notification, CPoint client)
{
    const CFillSolid* solid = SolidOf(notification);
    if (!m_editor || !solid)
        return 0;
    if (const int cursor = m_editor->GetDropCursor(solid->GetColour(), client))
        return cursor;
    std::vector<DrawObject*> hits;
    TileEngine* engine = GetTileEngine();
    if (engine && engine->HitTestPoint(hits, ToPaper(client)) && !hits.empty())
        return kCursorFillEdit;
    return 0;
}
