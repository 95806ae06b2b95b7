#include "commands/objects/TreeMoves.h"

#include "commands/objects/SelectionWalk.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"
#include "objects/shapes/GroupObject.h"

TreeMoves::TreeMoves() = default;
TreeMoves::TreeMoves(TreeMoves&&) noexcept = default;
TreeMoves& TreeMoves::operator=(TreeMoves&&) noexcept = default;
TreeMoves::~TreeMoves() = default;

void TreeMoves::Note(DrawObject* object)
{
    if (object)
        m_places.push_back(std::make_unique<TreeConnection>(object, false));
}

void TreeMoves::RestoreAll()
{
    for (auto it = m_places.rbegin(); it != m_places.rend(); ++it)
        if (!(*it)->IsUnchanged())
            (*it)->Restore();
    m_places.clear();
}

void TreeMoves::Clear()
{
    m_places.clear();
}

void DissolveGroup(GroupObject& group, TreeMoves& moves, Selection* freed)
{
    const O2DLtGeneral local = group.GetLocalTransform();
    while (auto* child = DrawObject::AsDrawObject(group.GetFirstChild())) {
        moves.Note(child);
        // Out first: the tree refuses to put a node before its own parent.
        child->Unlink();
        group.InsertBefore(child);
        child->SetAttachedToRight(group.IsAttachedToRight());
        child->SetAttachedToBottom(group.IsAttachedToBottom());
        child->Transform(local);
        if (freed)
            freed->Add(child);
    }
    moves.Note(&group);
    DrawObject* parent = group.GetDrawParent();
    group.Unlink();
    InvalidateBoxesUpwards(parent);
    group.NotifyRemoved();
}
