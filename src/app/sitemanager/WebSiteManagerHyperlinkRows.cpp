#include "app/sitemanager/WebSiteManagerHyperlinkRows.h"

#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebPopupInfo.h"
#include "commands/CmdTransaction.h"
#include "commands/html/InternalHyperlinkCmd.h"
#include "commands/objects/HyperlinkCmd.h"
#include "commands/site/ModifyOffsiteLinkCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/DrawObject.h"
#include "objects/text/HyperLinkVisitor.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "visitors/InternalHyperlinkVisitor.h"
#include "visitors/ObjectHyperlinkVisitor.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/site/edit/TextLinkStep.h"
#include "web/site/links/SiteLinks.h"

#include <algorithm>
#include <cwctype>

namespace {

using Rows = WebSiteManagerHyperlinkRows;
using Column = Rows::Column;

constexpr Column kFixed[]
    = {{L"Page", Rows::kPage, 105}, {L"Hyperlink", Rows::kHyperlink, 160}, {L"Linked To", Rows::kLinkedTo, 160}};
constexpr Column kTypeColumn {L"Target Type", Rows::kTargetType, 90};
constexpr Column kNameColumn {L"Target Name", Rows::kTargetName, 87};
constexpr Column kFrameColumn {L"Active Frame", Rows::kActiveFrame, 90};
constexpr Column kPopUpColumn {L"Use Pop-Up", Rows::kUsePopUp, 95, true};
constexpr Column kPopUpSettingsColumn {L"Pop-Up Settings", Rows::kPopUpSettings, 97};
constexpr Column kAccessKeyColumn {L"Access Key", Rows::kAccessKey, 80};
constexpr Column kGalleryColumn {L"Lightbox Gallery", Rows::kGallery, 90};
constexpr Column kCaptionColumn {L"Lightbox Caption", Rows::kCaption, 130};
constexpr Column kWidthColumn {L"Lightbox Width (pix)", Rows::kWidth, 115};
constexpr Column kHeightColumn {L"Lightbox Height (pix)", Rows::kHeight, 120};

constexpr Column kObjectColumns[] = {kFixed[0], kFixed[1], kFixed[2], kTypeColumn, kNameColumn, kFrameColumn,
    kPopUpColumn, kPopUpSettingsColumn, kAccessKeyColumn, kGalleryColumn, kCaptionColumn, kWidthColumn, kHeightColumn};
constexpr Column kTextTargetColumns[] = {kFixed[0], kFixed[1], kFixed[2], kTypeColumn, kNameColumn, kFrameColumn,
    kPopUpColumn, kPopUpSettingsColumn, kGalleryColumn, kCaptionColumn, kWidthColumn, kHeightColumn};
constexpr Column kTextPropertyColumns[]
    = {kFixed[0], kFixed[1], kFixed[2], {L"Access Key", Rows::kAccessKey, 90}, {L"Title", Rows::kTitle, 87}};
constexpr Column kNavigationColumns[] = {kFixed[0], kFixed[1], kFixed[2], kTypeColumn, kNameColumn,
    {L"Active Frame Name", Rows::kActiveFrame, 125}, {L"Navigation", Rows::kNavigation, 95, true}};

// The order of the target-type choice; the navigation tree's adds "Default".
constexpr int kTargetOrder[] = {HyperlinkTarget::kSelf, HyperlinkTarget::kNew, HyperlinkTarget::kTop,
    HyperlinkTarget::kParent, HyperlinkTarget::kNamed, HyperlinkTarget::kIFrame, HyperlinkTarget::kLightBox};

// A text link seen as a link for describing it.
class TextLinkView : public IHyperlink {
public:
    explicit TextLinkView(const HyperLinkAttProxy& link) : m_link(link) { }
    int32_t GetType() const override { return m_link.GetType(); }
    std::wstring GetURL() const override { return m_link.GetAddress(); }
    std::wstring GetEmail() const override { return m_link.GetAddress(); }
    int32_t GetPageId() const override
    {
        // Page links hold the page id; anchors "<page>#<name>".
        try {
            return std::stoi(m_link.GetAddress());
        } catch (const std::exception&) {
            return 0;
        }
    }
    OrvelGDI::DocResource* GetFileResource() const override { return m_link.GetFile().GetResource().get(); }

private:
    const HyperLinkAttProxy& m_link;
};

std::wstring Describe(KendrelDoc& document, const SiteHyperlinkRow& row)
{
    if (row.category != SiteHyperlinkRow::kText)
        return DescribeHyperlink(&document, row.link.get(), false, true);
    TextLinkView view(*row.attribute);
    return DescribeHyperlink(&document, &view, false, true);
}

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// A lightbox side from text: 50 to 5000, else refused (-1).
int LightBoxSide(const std::wstring& text)
{
    const std::wstring trimmed = Trimmed(text);
    if (trimmed.empty() || trimmed.size() > 9
        || !std::all_of(trimmed.begin(), trimmed.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return -1;
    const int value = std::stoi(trimmed);
    return value >= Rows::kMinLightBoxSize && value <= Rows::kMaxLightBoxSize ? value : -1;
}

bool IsOn(const std::wstring& text)
{
    return text == L"1";
}

std::wstring Flag(bool on)
{
    return on ? L"1" : L"";
}

void SetLocation(KendrelDoc& document, SiteHyperlinkRow& row, bool asFileNames)
{
    row.location = SiteTreeEntries::KeyOf(document, row.object ? row.object->GetSpread() : nullptr);
    row.pageText = SiteTreeEntries::LabelOf(document, row.location, asFileNames);
}

bool ImagePopUp(int linkType, int popUpType)
{
    return linkType == Hyperlink::kImage && popUpType == Hyperlink::kPopupImage;
}

} // namespace

bool SiteHyperlinkRow::IsSameItem(const SiteHyperlinkRow& other) const
{
    if (story || other.story)
        return story == other.story && start == other.start && end == other.end;
    if (treeLink || other.treeLink)
        return treeLink == other.treeLink;
    return object == other.object && linkIndex == other.linkIndex;
}

void SiteHyperlinkRow::ShowWith(const std::function<void(Tree*, Story::CStory*, size_t, size_t)>& show) const
{
    if (ShowsText())
        show(nullptr, story, start, end);
    else if (DrawObject* shown = ShownObject())
        show(shown, nullptr, 0, 0);
}

bool SiteHyperlinkRow::IsRemoved() const
{
    if (category == kText)
        return !attribute || attribute->GetType() == Hyperlink::kNone;
    return !link || link->GetType() == Hyperlink::kNone;
}

std::span<const Column> Rows::Columns(int type, int view)
{
    switch (type) {
    case kObjects:
        return kObjectColumns;
    case kTextLinks:
        if (view == kPropertiesView)
            return kTextPropertyColumns;
        return kTextTargetColumns;
    case kNavigationTree:
        return kNavigationColumns;
    default:
        return kFixed;
    }
}

std::vector<int> Rows::TargetKindChoices(int type)
{
    std::vector<int> kinds;
    if (type == kNavigationTree)
        kinds.push_back(HyperlinkTarget::kDefault);
    kinds.insert(kinds.end(), std::begin(kTargetOrder), std::end(kTargetOrder));
    return kinds;
}

std::wstring Rows::TargetKindName(int kind)
{
    static const wchar_t* const kNames[] = {L"Same Window", L"Parent Frame", L"Top of Current Window", L"New Window",
        L"Named Window", L"Document Frame", L"Default", L"Lightbox"};
    return kind >= 0 && kind < HyperlinkTarget::kKindCount ? kNames[kind] : kNames[0];
}

std::vector<SiteHyperlinkRow> Rows::CollectLinks(KendrelDoc& document, bool asFileNames)
{
    std::vector<SiteHyperlinkRow> fresh;
    HyperLinkVisitor texts(2, true, false);
    texts.Visit(&document);
    for (const HyperLinkVisitor::Record& record : texts.records) {
        if (!record.story || !record.link)
            continue;
        SiteHyperlinkRow row;
        row.category = SiteHyperlinkRow::kText;
        row.object = record.object;
        row.story = record.story;
        row.start = record.start;
        row.end = record.end;
        // The row's own copy: edits never reach the document's attribute.
        if (const auto* proxy = dynamic_cast<const HyperLinkAttProxy*>(record.link.get()))
            row.attribute.reset(new HyperLinkAttProxy(*proxy));
        else
            row.attribute.reset(new HyperLinkAttProxy(*record.link));
        row.imagePopUp = ImagePopUp(row.attribute->GetType(), row.attribute->GetPopupType());
        SetLocation(document, row, asFileNames);
        const std::wstring& text = record.story->GetText();
        row.linkText = L"Text \"" + text.substr(std::min(row.start, text.size()), row.end - row.start) + L"\"";
        fresh.push_back(std::move(row));
    }

    ObjectHyperlinkVisitor objects(1);
    objects.Run(&document);
    for (DrawObject* object : objects.GetObjects()) {
        if (!object->GetHyperlink())
            continue;
        SiteHyperlinkRow row;
        row.object = object;
        row.link = std::make_shared<Hyperlink>(*object->GetHyperlink());
        fresh.push_back(std::move(row));
    }
    InternalHyperlinkVisitor internal(1);
    internal.Run(&document);
    for (const InternalHyperlinkData& data : internal.GetLinks()) {
        if (!data.link || !data.owner)
            continue;
        SiteHyperlinkRow row;
        row.object = data.owner;
        row.linkIndex = data.index;
        row.link = std::make_shared<Hyperlink>(*data.link);
        fresh.push_back(std::move(row));
    }
    for (SiteHyperlinkRow& row : fresh)
        if (row.category == SiteHyperlinkRow::kObject) {
            row.imagePopUp = ImagePopUp(row.link->GetType(), row.link->GetPopupType());
            SetLocation(document, row, asFileNames);
            row.linkText = row.object->GetDescription();
        }

    struct OffsiteWalk : WebTreeVisitor {
        explicit OffsiteWalk(KendrelDoc* document) : WebTreeVisitor(document) { }
        int VisitExternalLink(WebTreeExternalLink* node) override
        {
            if (node->GetHyperlink())
                nodes.push_back(node);
            return 0;
        }
        std::vector<WebTreeExternalLink*> nodes;
    } offsite(&document);
    offsite.VisitSite();
    for (WebTreeExternalLink* node : offsite.nodes) {
        SiteHyperlinkRow row;
        row.category = SiteHyperlinkRow::kOffsite;
        row.treeLink = node;
        row.link = std::make_shared<Hyperlink>(*node->GetHyperlink());
        row.location = {SiteTreeItemKey::kOffsite, node->GetLinkIndex(&document)};
        row.pageText = node->GetTitle();
        row.linkText = L"Offsite Link";
        row.treeTitle = node->GetTitle();
        row.treeInNavigation = node->IsInNavigation();
        row.treeSeparatorBefore = node->GetSeparatorBefore();
        row.treeSeparatorAfter = node->GetSeparatorAfter();
        row.treeNavDescription = node->GetNavDescription();
        fresh.push_back(std::move(row));
    }
    for (SiteHyperlinkRow& row : fresh)
        row.targetText = Describe(document, row);
    return fresh;
}

void Rows::Populate(KendrelDoc& document, bool asFileNames, const SiteTreeItemKey& filter)
{
    Replace(CollectLinks(document, asFileNames));
    FillPageOrder(document);
    ApplyFilter(document, filter);
}

void Rows::ApplyFilter(KendrelDoc&, const SiteTreeItemKey& filter)
{
    m_filter = filter;
    ShowWhere([&](const SiteHyperlinkRow& row) {
        return !row.IsRemoved() && (filter.kind == SiteTreeItemKey::kAllPages || row.location == filter)
            && (m_type == kAllLinks || row.category == m_type);
    });
    Resort();
}

void Rows::SetType(KendrelDoc& document, int type, int view)
{
    m_type = type >= 0 && type < kTypeCount ? type : kAllLinks;
    m_view = view == kPropertiesView ? kPropertiesView : kTargetView;
    ApplyFilter(document, m_filter);
}

HyperlinkTarget Rows::TargetOf(const SiteHyperlinkRow& row)
{
    HyperlinkTarget target;
    if (row.category == SiteHyperlinkRow::kText) {
        HyperLinkAttProxy::GetTarget(row.attribute.get(), target);
        if (target.GetKind() >= HyperlinkTarget::kKindCount)
            target.SetKind(HyperlinkTarget::kSelf);
    } else if (row.link) {
        target = row.link->GetTarget();
    }
    return target;
}

void Rows::SetTarget(SiteHyperlinkRow& row, const HyperlinkTarget& target)
{
    if (row.category == SiteHyperlinkRow::kText)
        row.attribute->SetTarget(target);
    else
        row.link->SetTarget(target);
}

int Rows::PopUpTypeOf(const SiteHyperlinkRow& row)
{
    return row.category == SiteHyperlinkRow::kText ? row.attribute->GetPopupType() : row.link->GetPopupType();
}

int Rows::LinkTypeOf(const SiteHyperlinkRow& row)
{
    if (row.IsRemoved())
        return Hyperlink::kNone;
    return row.category == SiteHyperlinkRow::kText ? row.attribute->GetType() : row.link->GetType();
}

WebLightBoxInfo Rows::LightBoxOf(const SiteHyperlinkRow& row)
{
    const WebLightBoxInfo* info
        = row.category == SiteHyperlinkRow::kText ? row.attribute->GetLightBoxInfo() : row.link->GetLightBoxInfo();
    if (info)
        return *info;
    WebLightBoxInfo fresh;
    fresh.SetSize(600, 400);
    return fresh;
}

void Rows::SetLightBox(SiteHyperlinkRow& row, const WebLightBoxInfo& info)
{
    if (row.category == SiteHyperlinkRow::kText)
        row.attribute->SetLightBoxInfo(&info);
    else
        row.link->SetLightBox(&info);
}

std::wstring Rows::CellText(size_t row, Field field) const
{
    return Cell(Row(row), field);
}

std::wstring Rows::Cell(const SiteHyperlinkRow& row, Field field)
{
    if (row.IsRemoved())
        return {};
    const HyperlinkTarget target = TargetOf(row);
    const WebLightBoxInfo* lightBox
        = row.category == SiteHyperlinkRow::kText ? row.attribute->GetLightBoxInfo() : row.link->GetLightBoxInfo();
    switch (field) {
    case kPage:
        return row.pageText;
    case kHyperlink:
        return row.linkText;
    case kLinkedTo:
        return row.targetText;
    case kTargetType:
        return TargetKindName(target.GetKind());
    case kTargetName:
        return row.category == SiteHyperlinkRow::kText ? target.GetFrameName() : target.GetTargetString();
    case kActiveFrame:
        // No page of the site holds an active document frame.
        return L"None";
    case kUsePopUp:
        return Flag(PopUpTypeOf(row) != Hyperlink::kPopupNoSize);
    case kPopUpSettings: {
        const WebPopupInfo* info
            = row.category == SiteHyperlinkRow::kText ? row.attribute->GetPopupInfo() : row.link->GetPopupInfo();
        return info ? L"Pop-Up" : L"No Pop-Up";
    }
    case kAccessKey: {
        const wchar_t key
            = row.category == SiteHyperlinkRow::kText ? row.attribute->GetAccessKey() : row.link->GetAccessKey();
        return key ? std::wstring(1, key) : L"No Access Key";
    }
    case kGallery:
        return lightBox ? lightBox->GetGallery() : L"";
    case kCaption:
        return lightBox ? lightBox->GetCaption() : L"";
    case kWidth:
        return lightBox ? std::to_wstring(lightBox->GetWidth()) : L"";
    case kHeight:
        return lightBox ? std::to_wstring(lightBox->GetHeight()) : L"";
    case kNavigation:
        return Flag(row.treeInNavigation);
    case kTitle:
        return row.category == SiteHyperlinkRow::kText ? row.attribute->GetTitle() : row.link->GetTitle();
    }
    return {};
}

bool Rows::IsEnabled(size_t index, Field field) const
{
    const SiteHyperlinkRow& row = Row(index);
    if (row.IsRemoved())
        return false;
    const int linkType = LinkTypeOf(row);
    const int kind = TargetOf(row).GetKind();
    const bool text = row.category == SiteHyperlinkRow::kText;
    const bool marquee = dynamic_cast<const AnimatedMarqueeObject*>(row.object) != nullptr && !text;
    const bool noTarget = marquee || linkType == Hyperlink::kEmail || linkType == Hyperlink::kECommerce
        || (text && linkType == Hyperlink::kTitleOnly);
    const bool named = kind == HyperlinkTarget::kNamed || kind == HyperlinkTarget::kIFrame;
    const bool lightBox = kind == HyperlinkTarget::kLightBox;
    switch (field) {
    case kLinkedTo:
        return true;
    case kTargetType:
        return !noTarget;
    case kTargetName:
        return !noTarget && named;
    case kUsePopUp:
        return row.category != SiteHyperlinkRow::kOffsite && !noTarget
            && (kind == HyperlinkTarget::kNew || kind == HyperlinkTarget::kNamed);
    case kPopUpSettings:
        return IsEnabled(index, kUsePopUp) && PopUpTypeOf(row) != Hyperlink::kPopupNoSize;
    case kAccessKey:
        return text ? linkType != Hyperlink::kTitleOnly : !marquee;
    case kGallery:
    case kCaption:
        return row.category != SiteHyperlinkRow::kOffsite && lightBox;
    case kWidth:
    case kHeight:
        // An image's lightbox takes the picture's size.
        return row.category != SiteHyperlinkRow::kOffsite && lightBox && (text || linkType != Hyperlink::kImage);
    case kNavigation:
        return row.category == SiteHyperlinkRow::kOffsite;
    case kTitle:
        return text;
    default:
        return false;
    }
}

std::wstring Rows::GalleryName(const std::wstring& text)
{
    std::wstring name;
    for (wchar_t c : text)
        if (c != L' ')
            name += c;
    return name.substr(0, kGalleryNameLength);
}

bool Rows::Edit(size_t index, Field field, const std::wstring& text, bool fromFooter)
{
    if (!IsEnabled(index, field))
        return false;
    return EditRow(Row(index), field, text, fromFooter);
}

void Rows::EditTicked(Field field, const std::wstring& text)
{
    ForTicked([&](size_t row) {
        if (IsEnabled(row, field))
            EditRow(Row(row), field, text, true);
    });
}

bool Rows::EditRow(SiteHyperlinkRow& row, Field field, const std::wstring& text, bool fromFooter)
{
    const bool isText = row.category == SiteHyperlinkRow::kText;
    HyperlinkTarget target = TargetOf(row);
    switch (field) {
    case kTargetType: {
        const std::vector<int> kinds
            = TargetKindChoices(row.category == SiteHyperlinkRow::kOffsite ? kNavigationTree : kObjects);
        const auto chosen
            = std::find_if(kinds.begin(), kinds.end(), [&](int kind) { return TargetKindName(kind) == text; });
        if (chosen == kinds.end())
            return false;
        target.SetKind(*chosen);
        if (isText && *chosen == HyperlinkTarget::kNamed && target.GetFrameName().empty())
            target.SetFrameName(L"Named");
        SetTarget(row, target);
        break;
    }
    case kTargetName:
        if (text.empty() && !fromFooter)
            return false;
        target.SetFrameName(text);
        SetTarget(row, target);
        break;
    case kUsePopUp: {
        const int type = !IsOn(text) ? Hyperlink::kPopupNoSize
            : row.imagePopUp         ? Hyperlink::kPopupImage
                                     : Hyperlink::kPopupFixed;
        // A copy: setting takes a copy of what it is given.
        if (isText) {
            std::unique_ptr<WebPopupInfo> info;
            if (row.attribute->GetPopupInfo())
                info = std::make_unique<WebPopupInfo>(*row.attribute->GetPopupInfo());
            row.attribute->SetPopupInfo(type, info.get());
        } else {
            std::unique_ptr<WebPopupInfo> info;
            if (row.link->GetPopupInfo())
                info = std::make_unique<WebPopupInfo>(*row.link->GetPopupInfo());
            row.link->SetPopup(type, info.get());
        }
        break;
    }
    case kAccessKey: {
        const std::wstring key = isText ? Trimmed(text) : text;
        if (key.size() != 1)
            return false;
        const auto upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(key[0])));
        if (isText)
            row.attribute->SetAccessKey(upper);
        else
            row.link->SetAccessKey(upper);
        break;
    }
    case kGallery: {
        const std::wstring name = GalleryName(text);
        WebLightBoxInfo info = LightBoxOf(row);
        info.SetGallery(name);
        SetLightBox(row, info);
        m_galleries.Add(name);
        break;
    }
    case kCaption: {
        WebLightBoxInfo info = LightBoxOf(row);
        info.SetCaption(text);
        SetLightBox(row, info);
        break;
    }
    case kWidth:
    case kHeight: {
        const int side = LightBoxSide(text);
        if (side < 0)
            return false;
        WebLightBoxInfo info = LightBoxOf(row);
        info.SetSize(field == kWidth ? side : info.GetWidth(), field == kHeight ? side : info.GetHeight());
        SetLightBox(row, info);
        break;
    }
    case kNavigation:
        row.treeInNavigation = IsOn(text);
        break;
    case kTitle:
        row.attribute->SetTitle(fromFooter ? text : Trimmed(text));
        break;
    default:
        return false;
    }
    row.changed = true;
    return true;
}

void Rows::Remove(KendrelDoc& document, size_t index)
{
    SiteHyperlinkRow& row = Row(index);
    if (row.category == SiteHyperlinkRow::kText)
        row.attribute->SetType(Hyperlink::kNone);
    else
        row.link.reset();
    row.changed = true;
    ApplyFilter(document, m_filter);
}

std::unique_ptr<Hyperlink> Rows::LinkOfRow(const SiteHyperlinkRow& row)
{
    if (row.IsRemoved())
        return nullptr;
    if (row.category != SiteHyperlinkRow::kText)
        return std::make_unique<Hyperlink>(*row.link);
    const HyperLinkAttProxy& att = *row.attribute;
    auto link = std::make_unique<Hyperlink>();
    TextLinkView view(att);
    switch (att.GetType()) {
    case Hyperlink::kPage:
        link->SetPage(view.GetPageId());
        break;
    case Hyperlink::kHtmlPage:
        link->SetHtmlPage(view.GetPageId());
        break;
    case Hyperlink::kFile:
        link->SetFile(att.GetFile().GetResource().get(), {});
        break;
    default:
        link->SetType(att.GetType());
        link->SetLinkString(att.GetAddress());
        break;
    }
    link->SetTarget(TargetOf(row));
    link->SetTitle(att.GetTitle());
    link->SetAccessKey(att.GetAccessKey());
    link->SetRel(att.GetRel());
    link->SetPopup(att.GetPopupType(), att.GetPopupInfo());
    link->SetLightBox(att.GetLightBoxInfo());
    return link;
}

void Rows::ReplaceLink(KendrelDoc& document, size_t index, std::unique_ptr<Hyperlink> link)
{
    SiteHyperlinkRow& row = Row(index);
    if (!link || link->GetType() == Hyperlink::kNone) {
        Remove(document, index);
        return;
    }
    if (row.category == SiteHyperlinkRow::kText) {
        row.attribute.reset(new HyperLinkAttProxy(link.get()));
        row.imagePopUp = ImagePopUp(row.attribute->GetType(), row.attribute->GetPopupType());
    } else {
        row.link = std::move(link);
        row.imagePopUp = ImagePopUp(row.link->GetType(), row.link->GetPopupType());
    }
    row.targetText = Describe(document, row);
    row.changed = true;
    ApplyFilter(document, m_filter);
}

void Rows::SortRowsAgain(int column, bool ascending)
{
    const std::span<const Column> columns = Columns(m_type, m_view);
    const Field field = column >= 0 && static_cast<size_t>(column) < columns.size() ? columns[column].field : kPage;
    SortRows(column, ascending, [this, field](const SiteHyperlinkRow& a, const SiteHyperlinkRow& b) {
        if (field == kPage)
            return ComparePages(a.location, b.location);
        const std::wstring ta = Cell(a, field), tb = Cell(b, field);
        if (field == kWidth || field == kHeight) {
            const int na = ta.empty() ? 0 : std::stoi(ta), nb = tb.empty() ? 0 : std::stoi(tb);
            return na < nb ? -1 : na > nb ? 1 : 0;
        }
        if (field == kUsePopUp || field == kNavigation)
            return ta == tb ? 0 : IsOn(ta) ? -1 : 1;
        return ta.compare(tb);
    });
}

bool Rows::Apply(KendrelDoc& document)
{
    std::vector<SiteHyperlinkRow*> changed;
    for (SiteHyperlinkRow& row : AllData())
        if (row.changed)
            changed.push_back(&row);
    if (changed.empty())
        return false;
    CmdTransaction transaction;
    transaction.Open(&document, L"Set Site Manager - Hyperlink");
    for (SiteHyperlinkRow* row : changed) {
        const bool removed = row->IsRemoved();
        if (row->category == SiteHyperlinkRow::kText) {
            // The step keeps its own copy: later edits of the row stay in the row.
            transaction.AddDo(TextLinkStep::Make(row->story, row->start, row->end, row->attribute.get()), nullptr);
        } else if (row->category == SiteHyperlinkRow::kOffsite) {
            Kernel::CPtr<ModifyOffsiteLinkCmd> command(new ModifyOffsiteLinkCmd(&document, row->treeLink));
            std::unique_ptr<Hyperlink> link;
            if (!removed) {
                link = std::make_unique<Hyperlink>(*row->link);
            } else if (row->treeLink->GetHyperlink()) {
                link = std::make_unique<Hyperlink>(*row->treeLink->GetHyperlink());
                link->SetType(Hyperlink::kNone);
            }
            command->SetLink(std::move(link));
            command->SetTitle(row->treeTitle);
            command->SetInNavigation(row->treeInNavigation);
            command->SetSeparators(row->treeSeparatorBefore, row->treeSeparatorAfter);
            command->SetNavDescription(row->treeNavDescription);
            transaction.DoDocumentCmd(command);
        } else if (row->object) {
            std::unique_ptr<Hyperlink> link = removed ? nullptr : std::make_unique<Hyperlink>(*row->link);
            Kernel::CPtr<SelectionCmd> command;
            if (row->linkIndex < 0)
                command = Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(std::move(link)));
            else
                command = Kernel::CPtr<SelectionCmd>(new InternalHyperlinkCmd(row->linkIndex, std::move(link)));
            Selection selection(&document, row->object);
            transaction.DoSelectionCmd(command, selection);
        }
        row->changed = false;
    }
    transaction.Close();
    return true;
}
