#include "web/visitors/SiteLinkUpdates.h"

#include "web/visitors/HyperlinkUpdateVisitor.h"

#include <utility>

namespace {

class AnchorLinkUpdate : public ObjectAnchorCmd::LinkUpdate {
public:
    explicit AnchorLinkUpdate(KendrelDoc* document) : m_visitor(document) {}
    void RecordAnchorRename(Spread* spread, std::wstring oldName, std::wstring newName) override
    {
        m_visitor.RecordAnchorRename(spread, std::move(oldName), std::move(newName));
    }
    void RecordAnchorRemoval(Spread* spread, std::wstring name, bool deleteLinks, bool keepPage) override
    {
        m_visitor.RecordAnchorRemoval(spread, std::move(name), deleteLinks, keepPage);
    }
    void Prepare() override { m_visitor.Prepare(); }
    void Apply() override { m_visitor.Apply(); }
    void Revert() override { m_visitor.Revert(); }

private:
    HyperlinkUpdateVisitor m_visitor;
};

class PageLinkUpdate : public DeleteWebPageCmd::PageLinkUpdate {
public:
    explicit PageLinkUpdate(KendrelDoc* document) : m_visitor(document) {}
    void RecordDeletePages(int scope, int first, int count, int destinationScope, int destination) override
    {
        m_visitor.RecordDeletePages(scope, first, count, destinationScope, destination);
    }
    void Prepare() override { m_visitor.Prepare(); }
    void Apply() override { m_visitor.Apply(); }
    void Revert() override { m_visitor.Revert(); }

private:
    HyperlinkUpdateVisitor m_visitor;
};

} // namespace

std::unique_ptr<ObjectAnchorCmd::LinkUpdate> MakeAnchorLinkUpdate(KendrelDoc* document)
{
    return std::make_unique<AnchorLinkUpdate>(document);
}

std::unique_ptr<DeleteWebPageCmd::PageLinkUpdate> MakePageLinkUpdate(KendrelDoc* document)
{
    return std::make_unique<PageLinkUpdate>(document);
}
