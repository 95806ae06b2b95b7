#include "visitors/HitTestVisitor.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"
#include "platform/common/OCResString.h"
#include "visitors/ClassNames.h"
#include "visitors/TextCompare.h"


namespace {

std::wstring ResOr(unsigned id, const wchar_t* fallback)
{
    std::wstring text = OCResString(id);
    return text.empty() ? fallback : text;
}

} // namespace

HitTestVisitor::HitTestVisitor(Selection* result, bool selectInner, int32_t tolerance, bool enter3D, bool precise,
                               const DrawObject* stopAncestor)
    : Visitor(0, true), m_result(result), m_tolerance(tolerance), m_selectInner(selectInner), m_enter3D(enter3D),
      m_precise(precise), m_stopAncestor(stopAncestor)
{
}

void HitTestVisitor::AddHit(DrawObject* object)
{
    if (m_result)
        m_result->AddFirst(object, m_subIndex);
}

void HitTestVisitor::RemoveHit(DrawObject* object)
{
    if (m_result)
        m_result->RemovePair(object, m_subIndex);
}

DrawObject* HitTestVisitor::ReportingGroup(DrawObject* object) const
{
    return m_selectInner ? nullptr : object->GetOutermostGroupBelow(m_stopAncestor);
}

bool HitTestVisitor::HasOwnLabel(const DrawObject& object)
{
    const std::wstring& label = object.GetLabel();
    return !label.empty() && !EqualsIgnoringCase(label, ResOr(2129, L"Unnamed")) &&
           !StartsWithIgnoringCase(label, ResOr(3878, L"Logo:"));
}

// Drawings and logos with members are tested as groups; empty ones as
// plain objects.
int HitTestVisitor::VisitDrawingObject(Visited<DrawingObject> object)
{
    DrawObject* d = object.As<DrawObject>();
    return d->HasChildren() ? VisitGroupObject(object.As<GroupObject>()) : VisitDrawObject(d);
}

int HitTestVisitor::VisitLogoObject(Visited<LogoObject> object)
{
    DrawObject* d = object.As<DrawObject>();
    return d->HasChildren() ? VisitGroupObject(object.As<GroupObject>()) : VisitDrawObject(d);
}

int HitTestVisitor::VisitThemeGraphicNavBarObject(Visited<ThemeGraphicNavBarObject> object)
{
    const int r = VisitDrawObject(object.As<DrawObject>());
    return r == WALK_STOP ? WALK_STOP : WALK_SKIP_CHILDREN;
}

int HitTestVisitor::VisitThreeDObject(Visited<ThreeDObject> object)
{
    const int r = VisitDrawObject(object.As<DrawObject>());
    if (r == WALK_STOP)
        return WALK_STOP;
    return m_result && m_enter3D ? WALK_CONTINUE : WALK_SKIP_CHILDREN;
}

int HitTestVisitor::VisitLayer(Visited<Layer> layer)
{
    Spread* spread = DynamicDowncast<Spread>(layer->GetSpread());
    KendrelDoc* document = spread ? spread->GetDocument() : nullptr;
    // The pasteboard is always open to the mouse.
    if (document && spread == document->GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, false))
        return WALK_CONTINUE;
    if (!GetAppSettingBool(L"Edit All Layers", true) && !m_masterPass && m_currentLayer) {
        // Inside a form or panel, the layer that counts is the one holding it.
        const Layer* outer = layer;
        for (const Tree* t = layer->GetParent(); t; t = t->GetParent())
            if (const auto* l = DynamicDowncast<Layer>(t);
                l && IsKindOfNamed(l->GetParent(), "Spread") && !IsKindOfNamed(l->GetParent(), "InnerSpread"))
                outer = l;
        if (outer->GetInfo().get() != m_currentLayer)
            return WALK_SKIP_CHILDREN;
    }
    if (!layer->IsEditable())
        return WALK_SKIP_CHILDREN;
    return WALK_CONTINUE;
}
