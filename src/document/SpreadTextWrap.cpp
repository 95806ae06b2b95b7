// Text wrap on a spread: each text frame flows around the spread's wrap
// shapes and around those of the masters shown under its page.
#include "document/IWrapFrame.h"
#include "document/Layer.h"
#include "document/MasterPageDraw.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/WrapShapeVisitor.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtTranslate.h"

void Spread::UpdateTextWrap(bool all, const std::vector<IWrapFrame*>* frames)
{
    WrapShapeVisitor walk;
    walk.Walk(*this);
    const std::vector<IWrapFrame*>& todo = !frames || all ? walk.GetFrames() : *frames;
    const bool pasteboard = IsDocumentPasteboard();
    const bool master = IsMasterSpread();
    for (IWrapFrame* frame : todo) {
        if (!frame)
            continue;
        frame->ClearWrapShapes();
        if (!frame->IsTextWrapOn()) {
            frame->Reflow();
            continue;
        }
        for (DrawObject* shape : walk.GetWrapShapes())
            if (shape != dynamic_cast<DrawObject*>(frame))
                frame->AddWrapShape(shape, nullptr);
        if (pasteboard)
            frame->Reflow();
        if (master) {
            frame->Reflow();
            continue;
        }
        auto* object = dynamic_cast<DrawObject*>(frame);
        const int page = object ? GetPageIndexOfObject(object, false) : -1;
        // A frame on no page keeps the spread's shapes alone.
        if (page < 0)
            continue;
        for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
            if (l->GetInfo() && !l->GetInfo()->IsVisible())
                continue;
            Spread* shown = l->GetPageItem(page);
            if (!shown)
                continue;
            CRect area;
            CPoint offset;
            if (!MasterPageDraw::GetMasterPlacement(area, offset, m_document, *this, *GetPage(page), nullptr))
                continue;
            const O2DLtGeneral move = O2DLtTranslate(offset.x, offset.y);
            WrapShapeVisitor masterWalk;
            masterWalk.Walk(*shown);
            for (DrawObject* shape : masterWalk.GetWrapShapes())
                frame->AddWrapShape(shape, &move);
        }
        frame->Reflow();
    }
    if (master && all && m_document)
        for (int i = 0; i < m_document->GetSpreadCount(); ++i)
            if (Spread* spread = m_document->GetSpread(i); spread && spread->UsesMasterSpread(this))
                spread->UpdateTextWrap(true, nullptr);
}

void Spread::UpdateTextWrapForObject(DrawObject* object)
{
    if (!object)
        return;
    WrapShapeVisitor walk;
    walk.Walk(*object);
    if (walk.GetWrapShapes().empty() && walk.GetFrames().empty())
        return;
    UpdateTextWrap(!walk.GetWrapShapes().empty(), &walk.GetFrames());
}

void Spread::UpdateTextWrapForSelection(const Selection* selection)
{
    // The spread itself named: its content changed as a whole (an object or
    // a layer went), and pages shown over a master must hear of it even when
    // no wrap shape is left.
    if (!selection || selection->Contains(this)) {
        UpdateTextWrap(true, nullptr);
        return;
    }
    WrapShapeVisitor walk;
    for (int i = 0; i < selection->GetCount(); ++i)
        if (DrawObject* object = selection->GetObjectAt(i); object && object->GetSpread() == this)
            walk.Walk(*object);
    if (walk.GetWrapShapes().empty() && walk.GetFrames().empty())
        return;
    UpdateTextWrap(!walk.GetWrapShapes().empty(), &walk.GetFrames());
}

void Spread::UpdateTextWrapFor(CObject* selection)
{
    // Another kind of hint object names no objects: nothing is known to
    // have changed here.
    if (!selection || DynamicDowncast<Selection>(selection))
        UpdateTextWrapForSelection(DynamicDowncast<Selection>(selection));
}

namespace {
void CollectLabelled(Tree* node, const std::wstring& label, Selection& selection)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* object = dynamic_cast<DrawObject*>(child); object && !object->IsSpreadOrLayer() &&
                                                             object->GetLabel() == label)
            selection.Add(object);
        CollectLabelled(child, label, selection);
    }
}
} // namespace

int Spread::FindObjectsByLabel(const std::wstring& label, Selection& selection)
{
    CollectLabelled(this, label, selection);
    return selection.GetCount();
}
