#pragma once
// Before publishing: does anything in the document need absolute links (and
// so the site's base URL)? Links that force absolute addresses, the
// document's own setting, and the social-networking objects do.
#include "web/visitors/CompleteHyperlinkVisitor.h"

#include <vector>

class WebAbsoluteLinkVisitor : public CompleteHyperlinkVisitor {
public:
    explicit WebAbsoluteLinkVisitor(KendrelDoc* document) : CompleteHyperlinkVisitor(document, 4) {}

    // True when publishing may go on: the site has a base URL, nothing needs
    // one (unless forced), or the user gave one.
    bool EnsureSiteBaseUrl(bool force);
    // Sets the flag for a link that forces an absolute address of a kind
    // that can have one.
    bool NeedsAbsolute(const Hyperlink* link);
    bool IsAbsoluteNeeded() const { return m_needsAbsolute; }
    const std::vector<DrawObject*>& GetForms() const { return m_forms; }

    int VisitDocument(KendrelDoc* document) override;
    int OnHyperlink(const Hyperlink* link) override;
    int OnHyperlinkIfSet(const Hyperlink* link) override;

private:
    bool m_needsAbsolute = false;
    std::vector<DrawObject*> m_forms;
};
