#pragma once
// A node of the site's structure: the invisible root, or (in the derived
// classes) a page of the document, an attached HTML page or an off-site link.
// Children hang in navigation order. Every node gets a fresh random
// identifier when it is made; the property form keeps it, the archive does
// not.
#include "objects/Tree.h"

#include <cstdint>
#include <memory>
#include <string>

class KendrelDoc;
class HyperlinkTree;
class WebTreeVisitor;

class WebTree : public Tree {
    VT_DECLARE_SERIAL(WebTree)

public:
    static constexpr int kSchema = 2;

    WebTree();

    uint64_t GetUid() const { return m_uid; }
    void SetUid(uint64_t uid) { m_uid = uid; }

    // A page's title is its page name; other nodes keep their own.
    virtual const std::wstring& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::wstring& title) { m_title = title; }

    bool IsInNavigation() const { return m_inNavigation; }
    void SetInNavigation(bool on) { m_inNavigation = on; }
    bool GetPublishAfterMerge() const { return m_publishAfterMerge; }
    void SetPublishAfterMerge(bool on) { m_publishAfterMerge = on; }
    bool GetSeparatorBefore() const { return m_separatorBefore; }
    void SetSeparatorBefore(bool on) { m_separatorBefore = on; }
    bool GetSeparatorAfter() const { return m_separatorAfter; }
    void SetSeparatorAfter(bool on) { m_separatorAfter = on; }
    const std::wstring& GetNavDescription() const { return m_navDescription; }
    void SetNavDescription(const std::wstring& text) { m_navDescription = text; }

    // View state, never stored.
    bool IsExpandedInPageTree() const { return m_expandedPageTree; }
    void SetExpandedInPageTree(bool on) { m_expandedPageTree = on; }
    bool IsExpandedInSiteView() const { return m_expandedSiteView; }
    void SetExpandedInSiteView(bool on) { m_expandedSiteView = on; }

    WebTree* GetParentNode() const { return static_cast<WebTree*>(GetParent()); }
    WebTree* GetFirstChildNode() const { return static_cast<WebTree*>(GetFirstChild()); }
    WebTree* GetNextSiblingNode() const { return static_cast<WebTree*>(GetNextSibling()); }
    WebTree* GetPrevSiblingNode() const { return static_cast<WebTree*>(GetPrevSibling()); }

    // Every ancestor up to the root is in the navigation.
    bool IsVisibleInNavigation() const;
    // The node's own flag, or it is the document's home page.
    bool IsShownInNavigation(KendrelDoc* document) const;

    // Depth-first pre-order search of this subtree (this node included).
    WebTree* FindByUid(uint64_t uid);

    // The kind operation of the visitor that matches the node's class.
    virtual int AcceptSiteVisitor(WebTreeVisitor& visitor);
    // A navigation entry for this node, owned by the caller: the title, the
    // separators and the description; the kinds add their links.
    virtual std::unique_ptr<HyperlinkTree> MakeHyperlinkTree(KendrelDoc* document) const;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

    static uint64_t NewUid();
    // Sixteen hexadecimal digits, the form node references use.
    static void WriteUid(IClassProperty* bag, const wchar_t* key, uint64_t uid);
    static bool ReadUid(IClassProperty* bag, const wchar_t* key, uint64_t& uid);

private:
    uint64_t m_uid = 0;
    bool m_expandedPageTree = false;
    bool m_expandedSiteView = false;
    bool m_inNavigation = true;
    std::wstring m_title;
    bool m_publishAfterMerge = true;
    bool m_separatorBefore = false;
    bool m_separatorAfter = false;
    std::wstring m_navDescription;
};
