#pragma once
// A design that an object holds by reference rather than as a child (a
// button's design, a panel's background): the design's node, and a counted
// reference that keeps the design alive for as long as this value lives.
// Owners make one from their counted design pointer.

#include "platform/kernel/CRefCount.h"

#include <utility>

class Tree;

class HeldDesign {
public:
    HeldDesign() = default;
    // D is a tree node that is also counted (the design classes are both).
    template <class D>
    HeldDesign(Kernel::CPtr<D> design) : m_node(design.get()), m_hold(std::move(design))
    {
    }

    Tree* Node() const { return m_node; }
    explicit operator bool() const { return m_node != nullptr; }

private:
    Tree* m_node = nullptr;
    Kernel::CPtr<const Kernel::CRefCount> m_hold;
};
