#pragma once
// The frame names the site's links open in (named-frame targets), in the
// order first met and each once: the choices the link target controls
// offer. Walks one spread, or every page of the document; with the links
// included, also every link in the document's text, every object's link and
// the site tree's off-site links.
#include "visitors/Visitor.h"

#include <string>
#include <vector>

class HyperlinkTarget;
class KendrelDoc;

class WebHyperlinkTargetVisitor : public Visitor {
public:
    WebHyperlinkTargetVisitor(KendrelDoc* document, Spread* spread, bool includeLinks = false);

    const std::vector<std::wstring>& GetFrameNames() const { return m_frameNames; }
    // The inline frames met, each with an HTML id (given here to those
    // without one: links open in a frame by its name).
    const std::vector<DrawObject*>& GetInlineFrames() const { return m_inlineFrames; }

    int VisitDrawObject(Visited<DrawObject> object) override;
    int VisitIFrameObject(Visited<IFrameObject> frame) override;

private:
    void AddFrameName(const std::wstring& name);
    void AddTarget(const HyperlinkTarget& target);
    void AddLinkTargets();

    KendrelDoc* m_document;
    std::vector<std::wstring> m_frameNames;
    std::vector<DrawObject*> m_inlineFrames;
};
