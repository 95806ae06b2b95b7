#pragma once
// Test trees written as text: "r(a(a1 a2) b)" builds r with children a and b,
// a with a1 and a2. Nodes are Named trees of three run-time classes chosen by
// the first letter of the name: 'k' KindA, 'm' KindB (a KindA), 'n' KindC,
// anything else plain.

#include "objects/Tree.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Named : public Tree {
    VT_DECLARE_DYNCREATE(Named)
public:
    explicit Named(std::string label = {}) : name(std::move(label)) {}
    ~Named() override;
    std::string name;
    // Names of destroyed nodes, in order.
    static std::vector<std::string> destroyed;
};

class KindA : public Named {
    VT_DECLARE_DYNCREATE(KindA)
public:
    using Named::Named;
};
class KindB : public KindA {
    VT_DECLARE_DYNCREATE(KindB)
public:
    using KindA::KindA;
};
class KindC : public Named {
    VT_DECLARE_DYNCREATE(KindC)
public:
    using Named::Named;
};

Named* MakeNamed(const std::string& name);

// Owns the parentless nodes it built (and any node handed to Adopt).
class Forest {
public:
    Forest() = default;
    explicit Forest(const std::string& text) { Add(text); }
    ~Forest();
    Forest(const Forest&) = delete;
    Forest& operator=(const Forest&) = delete;

    // Builds the nodes of text (several roots separated by spaces stay unchained).
    void Add(const std::string& text);
    Named* operator[](const std::string& name) const { return m_nodes.at(name); }
    // Forgets a node destroyed by the test.
    void Forget(const std::string& name);

    // Every parentless node that begins a chain, with its subtree; chained
    // roots are joined by '~'.
    std::string Dump() const;
    // Empty when every link agrees with its back link.
    std::string BrokenLinks() const;

private:
    std::map<std::string, Named*> m_nodes;
    std::vector<std::string> m_order;
};

std::string NameOf(const Tree* node);
// "name(child child(grandchild))", each node named by `name`.
std::string DumpSubtree(const Tree* node, std::string (*name)(const Tree*) = NameOf);
