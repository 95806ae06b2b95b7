// Joining and leaving the document: every insertion and removal is reported
// to the document's views; names and HTML ids are made unique per document.
#include "objects/DrawObject.h"

#include "objects/Connection.h"
#include "objects/DisconnectObject.h"

#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"
#include "platform/common/OCResString.h"

template <class Insert>
void DrawObject::InsertWithHint(Tree* node, bool alreadyInPlace, Insert insert)
{
    insert();
    // A move within the subtree changes nothing the views show by itself.
    if (!alreadyInPlace && node && node->GetParent())
        SendDocumentHint(KendrelDoc::HINT_OBJECT_INSERTED, node);
}

void DrawObject::AppendChild(Tree* node)
{
    const bool inPlace = node && (node == this || node->IsDescendantOf(this));
    InsertWithHint(node, inPlace, [&] { Tree::AppendChild(node); });
}

void DrawObject::PrependChild(Tree* node)
{
    const bool inPlace = node && node == GetFirstChild();
    InsertWithHint(node, inPlace, [&] { Tree::PrependChild(node); });
}

void DrawObject::InsertAsFirstSibling(Tree* node)
{
    const bool inPlace = node && (node == this || node->IsDescendantOf(this));
    InsertWithHint(node, inPlace, [&] { Tree::InsertAsFirstSibling(node); });
}

void DrawObject::InsertAsLastSibling(Tree* node)
{
    const bool inPlace = node && (node == this || node->IsDescendantOf(this));
    InsertWithHint(node, inPlace, [&] { Tree::InsertAsLastSibling(node); });
}

void DrawObject::InsertBefore(Tree* node)
{
    const bool inPlace = node && (node == this || node->IsDescendantOf(this));
    InsertWithHint(node, inPlace, [&] { Tree::InsertBefore(node); });
}

void DrawObject::InsertAfter(Tree* node)
{
    const bool inPlace = node && (node == this || node->IsDescendantOf(this));
    InsertWithHint(node, inPlace, [&] { Tree::InsertAfter(node); });
}

void DrawObject::Unlink()
{
    if (GetParent())
        SendDocumentHint(KendrelDoc::HINT_OBJECT_REMOVING, this);
    Tree::Unlink();
    LeaveInlineHolder();
}

std::unique_ptr<TreeConnection> DrawObject::Disconnect()
{
    // Far objects' links to this one leave with it and come back with it.
    return DisconnectObject(*this, [this] { return std::make_unique<Connection>(this, true); });
}

void DrawObject::OnChildRemoving(DrawObject* object)
{
    if (DrawObject* p = GetDrawParent())
        p->OnChildRemoving(object ? object : this);
}

void DrawObject::OnChildRemoved(DrawObject* object)
{
    if (DrawObject* p = GetDrawParent())
        p->OnChildRemoved(object ? object : this);
}

void DrawObject::OnChildChanged(DrawObject* object)
{
    if (DrawObject* p = GetDrawParent())
        p->OnChildChanged(object ? object : this);
}

void DrawObject::OnSelected(DrawObject* object)
{
    if (DrawObject* p = GetDrawParent())
        p->OnSelected(object ? object : this);
}

namespace {

bool SubtreeHasName(const Tree* node, const std::wstring& name, const DrawObject* except)
{
    const auto* d = DynamicDowncast<DrawObject>(static_cast<const CObject*>(node));
    if (d && d != except && d->GetObjectName() == name)
        return true;
    for (const Tree* c = node->GetFirstChild(); c; c = c->GetNextSibling())
        if (SubtreeHasName(c, name, except))
            return true;
    return false;
}

} // namespace

bool DrawObject::IsNameUsedInDocument(const std::wstring& name, const DrawObject* except)
{
    KendrelDoc* doc = GetDocument();
    if (!doc)
        return false;
    for (CObject* root : doc->GetTreeRoots())
        if (const Tree* tree = DynamicDowncast<Tree>(root); tree && SubtreeHasName(tree, name, except))
            return true;
    return false;
}

void DrawObject::AttachToDocumentTree()
{
    RelinkChildren();
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->AttachToDocumentTree();
    OnAttachedToDocument();
    ShareMenuDesigns();
    // A pasted object keeps its name only while no other object bears it.
    if (!m_objectName.empty() && IsNameUsedInDocument(m_objectName, this))
        m_objectName = GetDefaultName(true);
}

std::wstring DrawObject::MakeUniqueName(const std::wstring& baseName, bool retry)
{
    KendrelDoc* doc = GetDocument();
    if (!doc || baseName.empty())
        return {};
    std::wstring candidate = baseName + std::to_wstring(doc->GetNextNameNumber(baseName));
    while (retry && IsNameUsedInDocument(candidate, nullptr))
        candidate = baseName + std::to_wstring(doc->GetNextNameNumber(baseName));
    return candidate;
}

std::wstring DrawObject::MakeObjectName(bool unique)
{
    return MakeUniqueName(GetNameBase(), unique);
}

std::wstring DrawObject::GetHtmlIdPrefix() const
{
    std::wstring prefix;
    return OCResString::Lookup(GetHtmlIdPrefixId(), prefix) ? prefix : std::wstring(L"obj_");
}

std::wstring DrawObject::GetHtmlId()
{
    if (m_objectID.empty())
        if (KendrelDoc* doc = GetDocument())
            m_objectID = doc->AssignNewHtmlId(GetHtmlIdPrefix());
    return m_objectID;
}

void DrawObject::RemoveEmptyChildren()
{
    Tree* c = GetFirstChild();
    while (c) {
        Tree* next = c->GetNextSibling();
        if (DrawObject* d = AsDrawObject(c)) {
            d->RemoveEmptyChildren();
            if (d->IsEmpty()) {
                std::unique_ptr<TreeConnection> record = d->Disconnect();
                record->DeleteObject();
            }
        }
        c = next;
    }
}

void DrawObject::ForEachInSubtree(void (DrawObject::*notice)())
{
    (this->*notice)();
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->ForEachInSubtree(notice);
}

DrawObject* DrawObject::GetParentGroup() const
{
    for (DrawObject* p = GetDrawParent(); p; p = p->GetDrawParent())
        if (p->IsGroup())
            return p;
    return nullptr;
}

DrawObject* DrawObject::GetOutermostGroupBelow(const DrawObject* ancestor) const
{
    DrawObject* outermost = nullptr;
    for (DrawObject* p = GetDrawParent(); p && p != ancestor; p = p->GetDrawParent())
        if (p->IsGroup())
            outermost = p;
    return outermost;
}

DrawObject* DrawObject::RefreshResources(bool scheduleEffects)
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->RefreshResources(scheduleEffects);
    return this;
}

void DrawObject::AddTextToSelection(std::vector<Story::CStory*>& stories, int kinds)
{
    if (!IsGroup())
        return;
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->AddTextToSelection(stories, kinds);
}
