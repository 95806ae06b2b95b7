// What fields in a frame's text show of the frame's page.
#include "objects/text/Frame.h"

#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/SitePages.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "attributes/WebPageProperties.h"
#include "text/GlyphFieldWebPageInfo.h"

namespace {

// The page's own name, title or description, or that of its first child,
// parent or neighbour; false when there is no such page.
bool PageInfoOfNode(const WebTree* page, int kind, std::wstring& text)
{
    if (!page || kind < 0 || kind >= GlyphFieldWebPageInfo::kKindCount)
        return false;
    const WebTree* node = nullptr;
    switch (GlyphFieldWebPageInfo::GetRelative(kind)) {
    case GlyphFieldWebPageInfo::kThis: node = page; break;
    case GlyphFieldWebPageInfo::kChild: node = page->GetFirstChildNode(); break;
    case GlyphFieldWebPageInfo::kParent: node = page->GetParentNode(); break;
    case GlyphFieldWebPageInfo::kPrevious: node = page->GetPrevSiblingNode(); break;
    case GlyphFieldWebPageInfo::kNext: node = page->GetNextSiblingNode(); break;
    }
    if (!node)
        return false;
    if (kind >= GlyphFieldWebPageInfo::kThisPageDesc) {
        text = node->GetNavDescription();
    } else if (kind >= GlyphFieldWebPageInfo::kThisPageTitle) {
        // A page's own title when it sets one, else its name.
        const auto* sitePage = dynamic_cast<const WebSiteDocPage*>(node);
        const WebPageProperties* properties = sitePage ? sitePage->GetPageProperties() : nullptr;
        text = properties && properties->GetUseTitle() ? properties->GetTitleText() : node->GetTitle();
    } else {
        text = node->GetTitle();
    }
    return true;
}

} // namespace

bool Frame::GetColumnInfo(Story::CLayout::ColumnInfo what, int kind, std::wstring& text) const
{
    auto* self = const_cast<Frame*>(this);
    auto* spread = dynamic_cast<Spread*>(self->DrawObject::GetSpread());
    KendrelDoc* document = self->GetDocument();
    if (!spread || !document)
        return false;
    switch (what) {
    case Story::CLayout::kPageNumberInfo: {
        const auto* model = dynamic_cast<const DocModel*>(document->GetDocModel());
        if (!model || spread->GetPageNumberIndex() < 0)
            return false;  // masters and the pasteboard have no number of their own
        int spreadValue = -1, pageValue = -1;
        bool fixed = false;
        spread->GetPageNumbering(spreadValue, pageValue, fixed);
        const int page = fixed && pageValue >= 0 ? pageValue : model->GetFirstPageIndex(spread);
        if (page < 0)
            return false;
        text = model->FormatPageNumber(page);
        return true;
    }
    case Story::CLayout::kPageInfo:
        return PageInfoOfNode(SitePages::GetWebPageOfSpread(*document, spread), kind, text);
    case Story::CLayout::kObjectInfo:
        break;  // slider panels, the only objects fields tell of, do not hold frames here
    }
    return false;
}
