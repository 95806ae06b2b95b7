#include "visitors/SelectAllVisitor.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "visitors/ClassNames.h"

SelectAllVisitor::SelectAllVisitor(KendrelDoc* document, bool includeAllLayers, bool includeHiddenLayers)
    : InfoVisitor(document, true, false, 0), m_document(document), m_includeAllLayers(includeAllLayers),
      m_includeHiddenLayers(includeHiddenLayers)
{
}

int SelectAllVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (!m_allSpreads && (!m_document || object->GetSpread() != m_document->GetModeSpread(false)))
        return WALK_CONTINUE;
    if (!DynamicDowncast<Layer>(object.Get()) && DynamicDowncast<Layer>(object->GetParent()))
        Gather(object);
    return WALK_CONTINUE;
}

int SelectAllVisitor::VisitLayer(Visited<Layer> layer)
{
    if (m_document && m_document->GetDocumentKind() == 2)
        if (const int r = Visitor::VisitLayer(layer); r != WALK_CONTINUE)
            return r;
    // Forms, panels and merge areas are not entered.
    if (IsKindOfNamed(layer->GetParent(), "InnerSpread"))
        return WALK_SKIP_CHILDREN;
    const LayerInfo* info = layer->GetInfo().get();
    if (!m_includeAllLayers && m_currentLayer && !GetAppSettingBool(L"Edit All Layers", true) && info != m_currentLayer)
        return WALK_SKIP_CHILDREN;
    const bool locked = info && info->IsLocked();
    const bool visible = !info || info->IsVisible();
    const bool selectable = m_includeHiddenLayers ? !locked : visible && !locked;
    return selectable ? WALK_CONTINUE : WALK_SKIP_CHILDREN;
}
