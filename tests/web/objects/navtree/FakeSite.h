#pragma once
// A small site tree for the navigation tests: named nodes under a root.
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/INavSiteSource.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeSite : public INavSiteSource {
public:
    enum Kind { PAGE, HTML_PAGE, EXTERNAL, EMPTY_EXTERNAL };
    struct FakeNode {
        std::wstring title;
        Kind kind = PAGE;
        bool inNavigation = true;
        int32_t pageId = 0;
        uint64_t uid = 0;
        FakeNode* parent = nullptr;
        std::vector<FakeNode*> children;
        std::vector<NavAnchor> anchors;
    };

    FakeSite() { m_root.uid = 1; }
    // Adds a node under `parent` (the root when null); the first page added
    // is the home page unless another is set.
    FakeNode* Add(const std::wstring& title, FakeNode* parent = nullptr, Kind kind = PAGE)
    {
        auto node = std::make_unique<FakeNode>();
        node->title = title;
        node->kind = kind;
        node->pageId = static_cast<int32_t>(m_nodes.size()) + 100;
        node->uid = m_nodes.size() + 1000;
        node->parent = parent ? parent : &m_root;
        node->parent->children.push_back(node.get());
        if (!m_home && kind == PAGE)
            m_home = node.get();
        m_nodes.push_back(std::move(node));
        return m_nodes.back().get();
    }
    FakeNode* Find(const std::wstring& title) const
    {
        for (const auto& n : m_nodes)
            if (n->title == title)
                return n.get();
        return nullptr;
    }
    void SetHome(FakeNode* home) { m_home = home; }
    bool hasSiteTree = true;

    bool HasSiteTree() const override { return hasSiteTree; }
    Node GetRoot() const override { return &m_root; }
    Node GetHomePage() const override { return m_home; }
    Node GetParent(Node node) const override { return node ? N(node)->parent : nullptr; }
    Node GetFirstChild(Node node) const override
    {
        return node && !N(node)->children.empty() ? N(node)->children.front() : nullptr;
    }
    Node GetNextSibling(Node node) const override { return Sibling(node, 1); }
    Node GetPreviousSibling(Node node) const override { return Sibling(node, -1); }
    bool IsInNavigation(Node node) const override { return N(node)->inNavigation; }
    bool IsPage(Node node) const override { return N(node)->kind == PAGE; }
    bool IsEmptyExternalLink(Node node) const override { return N(node)->kind == EMPTY_EXTERNAL; }
    std::unique_ptr<HyperlinkTree> MakeItem(Node node) const override
    {
        const FakeNode* n = N(node);
        auto item = std::make_unique<HyperlinkTree>();
        item->SetTitle(n->title);
        if (n->kind == PAGE)
            item->SetPage(n->pageId);
        else if (n->kind == HTML_PAGE)
            item->SetHtmlPage(n->pageId);
        else if (n->kind == EXTERNAL)
            item->SetURL(L"http://example.com/" + n->title);
        return item;
    }
    int32_t GetPageId(Node page) const override { return N(page)->pageId; }
    void ListAnchors(Node page, std::vector<NavAnchor>& anchors) const override { anchors = N(page)->anchors; }
    uint64_t GetNodeId(Node node) const override { return N(node)->uid; }
    Node FindNode(uint64_t id) const override
    {
        for (const auto& n : m_nodes)
            if (n->uid == id)
                return n.get();
        return nullptr;
    }

private:
    static const FakeNode* N(Node node) { return static_cast<const FakeNode*>(node); }
    Node Sibling(Node node, int delta) const
    {
        if (!node || !N(node)->parent)
            return nullptr;
        const auto& list = N(node)->parent->children;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == node) {
                const long j = static_cast<long>(i) + delta;
                return j >= 0 && j < static_cast<long>(list.size()) ? list[static_cast<size_t>(j)] : nullptr;
            }
        return nullptr;
    }

    FakeNode m_root;
    FakeNode* m_home = nullptr;
    std::vector<std::unique_ptr<FakeNode>> m_nodes;
};

// "A(B C) D": titles of a list, children in brackets; a disabled item is
// marked with '!'.
inline std::wstring Dump(const HyperlinkTree* item)
{
    std::wstring out;
    for (; item; item = item->GetNextSibling()) {
        if (!out.empty())
            out += L' ';
        out += item->GetTitle();
        if (!item->IsEnabled())
            out += L'!';
        if (item->GetFirstChild())
            out += L'(' + Dump(item->GetFirstChild()) + L')';
    }
    return out;
}
