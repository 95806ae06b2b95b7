#include "web/visitors/CloneVisitor.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "visitors/ClassNames.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/ResourceManager.h"
#include "web/visitors/CloneAddResourceVisitor.h"

CloneVisitor::CloneVisitor(bool embedResources, bool remapTextStyles)
    : Visitor(0, true), m_embedResources(embedResources), m_remapTextStyles(remapTextStyles)
{
}

CloneVisitor::~CloneVisitor() = default;

void CloneVisitor::SetTargetDocument(KendrelDoc* document)
{
    VT_CONTRACT(!m_target || m_target == document);
    m_target = document;
    // Unless told otherwise, copies take the target document's own table.
    if (!m_targetResources)
        m_targetResources = GetDocumentResources(document);
}

void CloneVisitor::SetSourceDocument(KendrelDoc* document)
{
    if (document == m_source)
        return;
    if (!m_target)
        m_target = document;
    m_source = document;
}

bool CloneVisitor::ShouldClone(DrawObject*)
{
    return true;
}

void CloneVisitor::OnCloned(DrawObject*, DrawObject*) {}

std::unique_ptr<DrawObject> CloneVisitor::CloneObject(DrawObject* source)
{
    if (!source)
        return nullptr;
    if (KendrelDoc* document = source->GetDocument())
        SetSourceDocument(document);
    else
        VT_CONTRACT(m_source || !m_target);
    m_firstClone = nullptr;
    m_currentParent = nullptr;
    source->Accept(this);
    return std::unique_ptr<DrawObject>(std::exchange(m_firstClone, nullptr));
}

void CloneVisitor::CloneSelection(Selection& destination, const Selection& source, bool applyAncestorTransform)
{
    if (destination.GetDocument())
        SetTargetDocument(destination.GetDocument());
    if (source.GetDocument())
        SetSourceDocument(source.GetDocument());
    destination.Clear();
    for (int i = 0; i < source.GetCount(); ++i) {
        DrawObject* object = source.GetObjectAt(i);
        std::unique_ptr<DrawObject> copy = CloneObject(object);
        if (!copy)
            continue;
        if (applyAncestorTransform)
            ApplyAncestorTransform(*copy, *object);
        // The selection only refers to it: the caller inserts it.
        destination.Add(copy.release(), false, -1);
    }
}

int CloneVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    return CloneOne(object) ? WALK_CONTINUE : WALK_SKIP_CHILDREN;
}

DrawObject* CloneVisitor::CloneOne(DrawObject* source)
{
    if (!ShouldClone(source))
        return nullptr;
    DrawObject* copy = source->Duplicate().release();
    AttachClone(copy, source, true);
    return copy;
}

void CloneVisitor::AttachClone(DrawObject* copy, DrawObject* source, bool withChildren)
{
    if (!m_firstClone)
        m_firstClone = copy;
    if (m_currentParent)
        m_currentParent->AppendChild(copy);
    RelinkConnectors(copy, source);
    MoveResources(copy);
    if (withChildren) {
        DrawObject* parent = std::exchange(m_currentParent, copy);
        for (Tree* child = source->GetFirstChild(); child; child = child->GetNextSibling())
            child->Accept(this);
        m_currentParent = parent;
    }
    OnCloned(copy, source);
}

// A link is re-made once both of its ends have copies, by whichever end is
// copied second; links to objects left out of the copy are dropped.
void CloneVisitor::RelinkConnectors(DrawObject* copy, DrawObject* source)
{
    if (source->GetLinkCount() == 0)
        return;
    m_objectMap[source] = copy;
    for (int i = 0; i < source->GetLinkCount(); ++i) {
        const Link* link = source->GetLink(i);
        const auto far = m_objectMap.find(link->GetToObject());
        if (far == m_objectMap.end() || far->first == source)
            continue;
        DrawObject* other = far->second;
        copy->AddLink(std::make_unique<Link>(copy, link->GetFromPort(), other, link->GetToPort(), link->GetPosition()));
        other->AddLink(std::make_unique<Link>(other, link->GetToPort(), copy, link->GetFromPort(), link->GetPosition()));
    }
}

void CloneVisitor::MoveResources(DrawObject* copy)
{
    if (!CrossesDocuments() || !m_targetResources)
        return;
    // Only the copy itself: its children are moved when they are copied.
    CloneAddResourceVisitor mover(m_targetResources, m_embedResources, m_resourceFormat);
    copy->Accept(&mover);
}

int CloneVisitor::VisitLayer(Visited<Layer> layer)
{
    if (!ShouldClone(layer))
        return WALK_SKIP_CHILDREN;
    auto* copy = static_cast<Layer*>(layer->Duplicate().release());
    AttachClone(copy, layer, true);
    if (CrossesDocuments()) {
        // Layer settings are shared among the layers of one document only.
        if (const auto& info = copy->GetInfo())
            copy->SetInfo(std::make_shared<LayerInfo>(*info));
    }
    if (!m_cloneMasterPages && !CrossesDocuments())
        return WALK_CONTINUE;
    std::unordered_map<Spread*, Spread*> resolved;
    for (int i = 0; i < copy->GetPageSlotCount(); ++i)
        if (Spread* item = copy->GetPageItem(i))
            copy->SetPageItem(i, ResolveMaster(item, resolved));
    return WALK_CONTINUE;
}

Spread* CloneVisitor::FindTargetMaster(Spread* item) const
{
    if (!m_target)
        return nullptr;
    for (int i = 0; i < m_target->GetMasterSpreadCount(); ++i) {
        Spread* master = m_target->GetMasterSpread(i);
        if (master == item || (master && master->IsSameAs(*item, 0x8030)))
            return master;
    }
    return nullptr;
}

// A master of the source document: the target's equal master, else a copy
// when masters are copied; a copy never keeps a master of another document.
Spread* CloneVisitor::ResolveMaster(Spread* item, std::unordered_map<Spread*, Spread*>& resolved)
{
    if (const auto it = resolved.find(item); it != resolved.end())
        return it->second;
    Spread* found = FindTargetMaster(item);
    if (!found && m_cloneMasterPages) {
        DrawObject* first = std::exchange(m_firstClone, nullptr);
        DrawObject* parent = std::exchange(m_currentParent, nullptr);
        item->Accept(this);
        found = DynamicDowncast<Spread>(m_firstClone);
        if (m_firstClone) {
            m_firstClone->RecalcBounds();
            m_newMasterSpreads.emplace_back(m_firstClone);
        }
        m_firstClone = first;
        m_currentParent = parent;
    }
    if (!found && !CrossesDocuments())
        found = item;
    resolved[item] = found;
    return found;
}

void CloneVisitor::ApplyAncestorTransform(DrawObject& copy, const DrawObject& source)
{
    const DrawObject* parent = source.GetDrawParent();
    if (!parent)
        return;
    O2DLtGeneral t;
    auto* self = const_cast<DrawObject*>(&source);
    if (DrawObject* inner = parent->GetDrawParent() ? const_cast<DrawObject*>(parent)->GetParentInnerSpread() : nullptr)
        t = inner->GetTotalTransform();
    if (self->GetParentGroup() || self->GetInlineHolder())
        t = parent->GetTotalTransform();
    if (t.IsIdentity())
        return;
    copy.Transform(t);
    copy.TransformLinks(t.GetInverse());
}
