#include "visitors/ExportVisitor.h"

#include "attributes/ObStyle.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

ExportVisitor::ExportVisitor(Selection& selection)
    : Visitor(VISIT_THEME_GRAPHIC_CHILDREN, true), m_selection(selection)
{
    m_record.document = selection.GetDocument();
}

int ExportVisitor::Collect()
{
    if (m_selection.GetCount() <= 1)
        return VisitSelection(&m_selection);
    return VisitDocument(m_selection.GetDocument());
}

int ExportVisitor::VisitDocument(KendrelDoc* document)
{
    int r = Visitor::VisitDocument(document);
    if (r != WALK_CONTINUE || !document)
        return r;
    if (Spread* studio = document->GetDrawStudioSpread(false))
        if ((r = VisitSpareSpread1(studio)) != WALK_CONTINUE)
            return r;
    if (Spread* studio = document->GetButtonStudioSpread(false))
        return VisitSpareSpread2(studio);
    return WALK_CONTINUE;
}

int ExportVisitor::VisitModeSpread(Spread* spread)
{
    return VisitPageContent(spread);
}

int ExportVisitor::VisitThemeGraphicMgr(Spread* manager)
{
    return VisitPageContent(manager);
}

int ExportVisitor::VisitLayer(Visited<Layer>)
{
    return WALK_CONTINUE;
}

int ExportVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    DrawObject* d = object.Get();
    if (!m_selection.Contains(d))
        return WALK_CONTINUE;
    m_record.objects.push_back(d);
    if (ObStyle* style = d->GetObjectStyle()) {
        m_record.styleIds.push_back(style->GetStyleItemId());
        m_record.styles[style->GetStyleItemId()] = style;
    } else {
        m_record.styleIds.emplace_back();
    }
    const auto* layer = dynamic_cast<const Layer*>(d->GetLayer());
    const LayerInfo* info = layer ? layer->GetInfo().get() : nullptr;
    m_record.layerNames.push_back(info ? info->GetName() : std::wstring());
    return WALK_CONTINUE;
}
