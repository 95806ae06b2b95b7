#pragma once
// A plain reference to a node that knows when the node is gone: Get answers
// null once the node is deleted, so a holder that outlives an edit (a list
// row, a warning) never reaches a deleted node. Not owning; no reference
// counts on the node.
#include "objects/Tree.h"

#include <memory>

template <class T>
class TreeRef {
public:
    TreeRef() = default;
    explicit TreeRef(T* node) : m_node(node)
    {
        if (node)
            m_token = static_cast<const Tree*>(node)->GetLifeToken();
    }

    T* Get() const { return m_node && !m_token.expired() ? m_node : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_node = nullptr;
    std::weak_ptr<const void> m_token;
};
