#include "NamedTree.h"

#include <set>
#include <stdexcept>

VT_IMPLEMENT_DYNCREATE(Named, Tree)
VT_IMPLEMENT_DYNCREATE(KindA, Named)
VT_IMPLEMENT_DYNCREATE(KindB, KindA)
VT_IMPLEMENT_DYNCREATE(KindC, Named)

std::vector<std::string> Named::destroyed;

Named::~Named()
{
    destroyed.push_back(name);
}

Named* MakeNamed(const std::string& name)
{
    switch (name.empty() ? ' ' : name[0]) {
    case 'k': return new KindA(name);
    case 'm': return new KindB(name);
    case 'n': return new KindC(name);
    default: return new Named(name);
    }
}

std::string NameOf(const Tree* node)
{
    const auto* named = dynamic_cast<const Named*>(node);
    return node ? (named ? named->name : "?") : "null";
}

std::string DumpSubtree(const Tree* node, std::string (*name)(const Tree*))
{
    std::string out = name(node);
    if (const Tree* c = node->GetFirstChild()) {
        out += '(';
        for (; c; c = c->GetNextSibling())
            out += DumpSubtree(c, name) + (c->GetNextSibling() ? " " : "");
        out += ')';
    }
    return out;
}

void Forest::Add(const std::string& text)
{
    std::vector<Tree*> stack;
    Tree* last = nullptr;
    size_t i = 0;
    while (i < text.size()) {
        char ch = text[i];
        if (ch == ' ') {
            ++i;
        } else if (ch == '(') {
            stack.push_back(last);
            ++i;
        } else if (ch == ')') {
            stack.pop_back();
            ++i;
        } else {
            size_t end = text.find_first_of(" ()", i);
            std::string name = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            i = end == std::string::npos ? text.size() : end;
            if (m_nodes.count(name))
                throw std::logic_error("duplicate node " + name);
            Named* node = MakeNamed(name);
            m_nodes[name] = node;
            m_order.push_back(name);
            if (!stack.empty())
                stack.back()->AppendChild(node);
            last = node;
        }
    }
}

void Forest::Forget(const std::string& name)
{
    m_nodes.erase(name);
    std::erase(m_order, name);
}

Forest::~Forest()
{
    // Detach chains first so each root is destroyed once, by us.
    std::vector<Tree*> roots;
    for (const auto& name : m_order)
        if (!m_nodes.at(name)->GetParent())
            roots.push_back(m_nodes.at(name));
    for (Tree* r : roots)
        r->Unlink();
    for (Tree* r : roots)
        delete r;
}

std::string Forest::Dump() const
{
    std::string out;
    for (const auto& name : m_order) {
        const Tree* n = m_nodes.at(name);
        if (n->GetParent() || n->GetPrevSibling())
            continue;
        if (!out.empty())
            out += ' ';
        for (; n; n = n->GetNextSibling())
            out += DumpSubtree(n) + (n->GetNextSibling() ? "~" : "");
    }
    return out;
}

std::string Forest::BrokenLinks() const
{
    std::string out;
    for (const auto& name : m_order) {
        const Tree* n = m_nodes.at(name);
        if (n->GetNextSibling() && n->GetNextSibling()->GetPrevSibling() != n)
            out += name + ".next ";
        if (n->GetPrevSibling() && n->GetPrevSibling()->GetNextSibling() != n)
            out += name + ".prev ";
        if (n->GetFirstChild() && n->GetFirstChild()->GetPrevSibling())
            out += name + ".first.prev ";
        std::set<const Tree*> seen;
        for (const Tree* c = n->GetFirstChild(); c; c = c->GetNextSibling()) {
            if (c->GetParent() != n)
                out += NameOf(c) + ".parent ";
            if (!seen.insert(c).second) {
                out += name + ".cycle ";
                break;
            }
        }
        size_t steps = 0;
        for (const Tree* p = n->GetParent(); p; p = p->GetParent())
            if (p == n || ++steps > m_nodes.size()) {
                out += name + ".ancestor-cycle ";
                break;
            }
    }
    return out;
}
