#pragma once
// The base of the commands that change the site's tree of pages: the
// document, the node concerned, the index of its page and whether the
// command stands undone. Every placement goes through the site's own
// insertion, which takes the node out of where it was first.
#include "commands/DocumentCmd.h"

class KendrelDoc;
class WebSiteProperties;
class WebTree;

class WebPageCmd : public DocumentCmd {
public:
    // The hints the views get.
    enum Hint : int {
        kRemoving = 5,
        kPagesAdded = 11,
        kPagesRemoved = 12,
        kSiteChanged = 33,
        kHomePageChanged = 57,
        kNodeAdded = 103,
    };

    WebPageCmd(KendrelDoc* document, WebTree* node) : m_document(document), m_node(node) {}
    WebTree* GetNode() const { return m_node; }
    bool IsUndone() const { return m_undone; }

    // "<verb> Offsite Link", "<verb> HTML Page" or "<verb> Web Page" by the
    // node's kind.
    static std::wstring DescribeNode(const WebTree* node, const wchar_t* verb);

    // Takes the node out and puts it at the place asked; false (and the node
    // left where it was) when the target lies in the node's own branch.
    static bool PlaceNode(WebSiteProperties& site, WebTree* node, WebTree* target, bool asChild, bool last,
                          bool after);

protected:
    WebSiteProperties* Site() const;
    void Hint(int hint, CObject* object = nullptr) const;
    void PagesHint(int hint) const;

    KendrelDoc* m_document; // not owned
    WebTree* m_node;
    int m_pageIndex = -1;
    bool m_undone = false;
};
