#include "commands/objects/TreeMoves.h"

#include "objects/DrawObject.h"
#include "objects/TreeConnection.h"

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
