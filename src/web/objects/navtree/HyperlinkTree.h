#pragma once
// One entry of a navigation menu and, through its first child and next
// sibling, the menu's tree: a full link plus the entry's separators,
// description and web actions. Navigation bars build such trees from the
// site structure (or keep one the user edited) and export them as menus.
//
// Ownership: a node owns its first child and its next sibling, so deleting a
// first node deletes the whole list after it.
#include "attributes/Hyperlink.h"

#include <memory>
#include <string>

class WebActionList;

class HyperlinkTree : public Hyperlink {
    VT_DECLARE_SERIAL(HyperlinkTree)

public:
    HyperlinkTree();
    ~HyperlinkTree() override;
    HyperlinkTree(const HyperlinkTree&) = delete;
    HyperlinkTree& operator=(const HyperlinkTree&) = delete;

    // --- Structure ---
    HyperlinkTree* GetFirstChild() const { return m_firstChild.get(); }
    HyperlinkTree* GetNextSibling() const { return m_nextSibling.get(); }
    HyperlinkTree* GetParent() const { return m_parent; }
    HyperlinkTree* GetPreviousSibling() const { return m_prevSibling; }
    HyperlinkTree* GetLastSibling();
    bool HasChildren() const { return m_firstChild != nullptr; }
    void AppendChild(std::unique_ptr<HyperlinkTree> node);
    void InsertAsLastSibling(std::unique_ptr<HyperlinkTree> node);
    // Takes the node (with its children, without its siblings) out of its
    // place.
    std::unique_ptr<HyperlinkTree> Unlink();
    // Top-level lists held by a first node: nothing for a null node; the
    // node becomes the last, or the first, of the list.
    static void AddTopLevel(std::unique_ptr<HyperlinkTree>& first, std::unique_ptr<HyperlinkTree> node);
    static void PrependTopLevel(std::unique_ptr<HyperlinkTree>& first, std::unique_ptr<HyperlinkTree> node);

    // --- Copies ---
    // The link, separators, description, flags and a copy of the actions.
    void CopyAttributes(const HyperlinkTree& from);
    // This node and copies of its children; a first root (no parent, no
    // previous sibling) brings copies of its following siblings too.
    std::unique_ptr<HyperlinkTree> CloneTree() const;
    std::unique_ptr<HyperlinkTree> CloneWithSiblings() const;
    // Same links, attributes and shape, for this node, its children and its
    // following siblings.
    bool IsSameTree(const HyperlinkTree& other) const;

    // A null link clears the link (type 0); children and attributes stay.
    void SetLink(const Hyperlink* link);

    // --- Entry attributes ---
    bool GetSeparatorBefore() const { return m_separatorBefore; }
    void SetSeparatorBefore(bool on) { m_separatorBefore = on; }
    bool GetSeparatorAfter() const { return m_separatorAfter; }
    void SetSeparatorAfter(bool on) { m_separatorAfter = on; }
    const std::wstring& GetNavDescription() const { return m_navDescription; }
    void SetNavDescription(std::wstring text) { m_navDescription = std::move(text); }
    WebActionList* GetWebActionList(bool create);
    const WebActionList* GetWebActionList() const { return m_actions.get(); }
    std::unique_ptr<WebActionList> SetWebActionList(std::unique_ptr<WebActionList> list, bool deleteOld);

    // Navigation flags, copied with the node and never stored: an entry that
    // stands for a missing Previous, Next or Up is disabled; an off-site
    // entry comes from an external link; the builder marks what it made.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool on) { m_enabled = on; }
    bool IsOffSite() const { return m_offSite; }
    void SetOffSite(bool on) { m_offSite = on; }
    bool IsGenerated() const { return m_generated; }
    void SetGenerated(bool on) { m_generated = on; }

    // Which navigation-element links (up, down, left, right, previous, home)
    // the node, its descendants and its following siblings hold; each
    // non-null output receives its flag.
    void FindNavElements(bool* up, bool* down, bool* left, bool* right, bool* previous, bool* home) const;

    // The archive form of older documents, reading only: a count of top-level
    // nodes, each its link then a count of children, recursively. This node
    // takes the first; the others become its following siblings.
    void Serialize(CArchive& ar) override;

    // This node, then each following sibling under a "Sibling" child;
    // children under item tags. Reading leaves out entries nested deeper
    // than any menu (and answers false then).
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "HyperlinkTree"; }

private:
    void WriteNode(IClassProperty* node) const;
    // False when entries nested too deep to be a menu were left out.
    bool ReadNode(IClassProperty* node, int depth);
    void ReadArchivedNode(CArchive& ar, int depth);
    // Links `node` after `last` (a last sibling) and answers it, so that a
    // reader of long lists does not walk each list once per entry.
    static HyperlinkTree* LinkAfter(HyperlinkTree* last, std::unique_ptr<HyperlinkTree> node);
    std::unique_ptr<HyperlinkTree> CloneNode() const;

    std::unique_ptr<HyperlinkTree> m_firstChild;
    std::unique_ptr<HyperlinkTree> m_nextSibling;
    HyperlinkTree* m_parent = nullptr;
    HyperlinkTree* m_prevSibling = nullptr;
    bool m_enabled = true;
    bool m_offSite = false;
    bool m_generated = false;
    bool m_separatorBefore = false;
    bool m_separatorAfter = false;
    std::wstring m_navDescription;
    std::unique_ptr<WebActionList> m_actions;
};
