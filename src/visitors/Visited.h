#pragma once
// The object handed to a visit operation. It holds the object as a tree node,
// so the visit operations and their defaults can name each object class by a
// forward declaration alone; the typed pointer is recovered only where the
// class is complete (in the object's Accept and in a visitor's override).

#include <type_traits>

class Tree;

template <class T>
class Visited {
public:
    // Made by the object's own Accept, where T is complete.
    Visited(T* object) : m_node(object) {}

    static Visited FromNode(Tree* node) { return Visited(node, 0); }

    // The same object seen as one of its base classes (the defaults' chain).
    template <class Base>
    Visited<Base> As() const { return Visited<Base>::FromNode(m_node); }

    Tree* Node() const { return m_node; }
    T* Get() const { return static_cast<T*>(m_node); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    Visited(Tree* node, int) : m_node(node) {}
    Tree* m_node;
};
