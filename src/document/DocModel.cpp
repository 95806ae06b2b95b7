#include "document/DocModel.h"

#include "attributes/DetachedPageNumberFmtsArray.h"
#include "attributes/PageNumberFormat.h"
#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/CNumberFormatter.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(DocModel, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kBindingNames[] = {L"LeftToRight", L"RightToLeft", L""};
constexpr int kDefaultPaperKind = 1;

} // namespace

DocModel::DocModel()
    : m_pageSize(kDefaultPaperKind)
{
}

DocModel::DocModel(const DocModel& other)
    : IPropHandler(), CObject(), IDocModel(), m_document(other.m_document), m_pageSize(other.m_pageSize),
      m_layout(other.m_layout), m_portrait(other.m_portrait), m_binding(other.m_binding)
{
}

DocModel::~DocModel() = default;

DocModel::PageCapture::PageCapture() = default;
DocModel::PageCapture::PageCapture(PageCapture&&) noexcept = default;
DocModel::PageCapture& DocModel::PageCapture::operator=(PageCapture&&) noexcept = default;
DocModel::PageCapture::~PageCapture() = default;

// --- Spreads and pages ---

int DocModel::GetSpreadCount() const
{
    return m_document ? m_document->GetSpreadCount() : 0;
}

Spread* DocModel::GetSpread(int spreadIndex) const
{
    return m_document ? m_document->GetSpread(spreadIndex) : nullptr;
}

ISpread* DocModel::GetSpreadInterface(int spreadIndex) const
{
    return GetSpread(spreadIndex);
}

namespace {
int CountOf(const KendrelDoc* document, bool masters)
{
    return !document ? 0 : masters ? document->GetMasterSpreadCount() : document->GetSpreadCount();
}
Spread* SpreadOf(const KendrelDoc* document, int index, bool masters)
{
    return !document ? nullptr : masters ? document->GetMasterSpread(index) : document->GetSpread(index);
}
} // namespace

int DocModel::GetSpreadIndexOfPage(int pageIndex, bool masters) const
{
    if (pageIndex < 0)
        return -1;
    int sum = 0;
    for (int i = 0; i < CountOf(m_document, masters); ++i) {
        const Spread* s = SpreadOf(m_document, i, masters);
        sum += s ? s->GetPageCount() : 0;
        if (pageIndex < sum)
            return i;
    }
    return -1;
}

int DocModel::GetFirstPageOfSpreadIndex(int spreadIndex, bool masters) const
{
    if (spreadIndex < 0 || spreadIndex >= CountOf(m_document, masters))
        return -1;
    int sum = 0;
    for (int i = 0; i < spreadIndex; ++i)
        if (const Spread* s = SpreadOf(m_document, i, masters))
            sum += s->GetPageCount();
    return sum;
}

int DocModel::GetLastPageOfSpreadIndex(int spreadIndex, bool masters) const
{
    const int first = GetFirstPageOfSpreadIndex(spreadIndex, masters);
    const Spread* s = SpreadOf(m_document, spreadIndex, masters);
    return first < 0 || !s ? first : first + s->GetPageCount() - 1;
}

int DocModel::GetFirstPageOfSpread(const Spread* spread) const
{
    if (!spread)
        return 0;
    const bool master = spread->IsMasterSpread();
    const int index = master ? m_document->IndexOfMasterSpread(spread) : spread->GetIndex();
    return GetFirstPageOfSpreadIndex(index, master);
}

int DocModel::GetLastPageOfSpread(const Spread* spread) const
{
    if (!spread)
        return 0;
    const int first = GetFirstPageOfSpread(spread);
    return first < 0 ? first : first + spread->GetPageCount() - 1;
}

int DocModel::GetLastPageIndex(bool masters) const
{
    const int count = CountOf(m_document, masters);
    return count == 0 ? -1 : GetLastPageOfSpreadIndex(count - 1, masters);
}

Spread* DocModel::GetSpreadOfPage(int pageIndex, bool masters) const
{
    return SpreadOf(m_document, GetSpreadIndexOfPage(pageIndex, masters), masters);
}

ISpread* DocModel::GetSpreadInterfaceOfPage(int pageIndex, bool masters) const
{
    return GetSpreadOfPage(pageIndex, masters);
}

Page* DocModel::GetPage(int pageIndex, bool masters) const
{
    const int s = GetSpreadIndexOfPage(pageIndex, masters);
    Spread* spread = SpreadOf(m_document, s, masters);
    if (!spread)
        return nullptr;
    const int position = pageIndex - GetFirstPageOfSpreadIndex(s, masters);
    return position >= 0 && position < spread->GetPageCount() ? spread->GetPage(position) : nullptr;
}

// --- IDocModel ---

int DocModel::GetFirstPageIndex(const Spread* spread) const
{
    if (!m_document || !spread)
        return -1;
    int index = m_document->IndexOfSpread(spread, false);
    if (index >= 0)
        return GetFirstPageOfSpreadIndex(index, false);
    index = m_document->IndexOfMasterSpread(spread);
    return index >= 0 ? GetFirstPageOfSpreadIndex(index, true) : -1;
}

int DocModel::GetFirstPageNumber(const Spread* spread) const
{
    if (!m_document || !spread)
        return 0;
    // A fixed context names the page spread a master is drawn under; without
    // one a master counts among the masters.
    int value = spread->GetPageNumberIndex();
    bool overMasters = false;
    if (value < 0) {
        overMasters = spread->IsMasterSpread();
        value = overMasters ? m_document->IndexOfMasterSpread(spread) : spread->GetIndex();
    }
    if (value < 0)
        return 0;
    const int spreads = CountOf(m_document, overMasters);
    if (value >= spreads)
        return std::max(GetLastPageIndex(overMasters) + 1, 0);
    return GetFirstPageOfSpreadIndex(value, overMasters);
}

Spread* DocModel::GetSpreadOfPage(int pageIndex, int* pageInSpread) const
{
    const int s = GetSpreadIndexOfPage(pageIndex, false);
    Spread* spread = SpreadOf(m_document, s, false);
    if (spread && pageInSpread)
        *pageInSpread = pageIndex - GetFirstPageOfSpreadIndex(s, false);
    return spread;
}

int DocModel::GetPageOfObject(DrawObject* object) const
{
    auto* spread = object ? DynamicDowncast<Spread>(static_cast<CObject*>(object->GetSpread())) : nullptr;
    const int first = GetFirstPageIndex(spread);
    if (first < 0 || spread->IsMasterSpread())
        return -1;
    const int page = object == spread ? 0 : spread->GetPageIndexOfObject(object, false);
    return page >= 0 ? first + page : -1;
}

int DocModel::GetPageCount() const
{
    return GetLastPageIndex(false) + 1;
}

int DocModel::GetMasterPageCount() const
{
    return GetLastPageIndex(true) + 1;
}

// --- Page geometry ---

void DocModel::GetPageSize(CSize& size) const
{
    size = m_pageSize.GetSize();
}

int DocModel::GetDisplayPagePosition(int) const
{
    return -1;
}

O2DLtGeneral DocModel::GetSpreadTranslate(bool) const
{
    return O2DLtGeneral();
}

int DocModel::GetPagePlacements(std::vector<Placement>&, int, bool) const
{
    return 0;
}

int DocModel::GetPagePlacementsOf(std::vector<Placement>&, int, bool) const
{
    return 0;
}

CRect DocModel::GetPageRect(bool) const
{
    CSize size;
    GetPageSize(size);
    return CRect(0, 0, size.cx, size.cy);
}

void DocModel::GetPageLayout(Layout& out, const Layout& source, int pageIndex, bool masters) const
{
    out.Assign(source);
    const Page* page = GetPage(pageIndex, masters);
    if (page && page->IsLandscape() != IsLandscape()) {
        if (page->IsLandscape())
            out.TurnTopToLeft();
        else
            out.TurnBottomToLeft();
    }
}

bool DocModel::IsRightHandPage(int pageIndex) const
{
    return IsFacing() && (pageIndex + (IsLeftStart() ? 1 : 0)) % 2 == 0;
}

// --- Names and labels ---

std::wstring DocModel::GetMasterPageName(int masterIndex, bool word) const
{
    std::wstring prefix;
    if (word) {
        const Spread* master = m_document ? m_document->GetMasterSpread(masterIndex) : nullptr;
        const std::wstring own = master ? master->GetMasterSpreadName() : std::wstring();
        prefix = (own.empty() ? std::wstring(L"Master") : own) + L" ";
    }
    std::wstring letters;
    unsigned n = static_cast<unsigned>(std::max(masterIndex, 0));
    do {
        letters.insert(letters.begin(), static_cast<wchar_t>(L'A' + n % 26));
        n /= 26;
    } while (n > 0);
    return prefix + letters;
}

PageNumberFormat DocModel::GetPageNumberFormat(int pageIndex) const
{
    for (int i = std::min(pageIndex, GetLastPageIndex(false)); i >= 0; --i)
        if (const Page* page = GetPage(i, false); page && page->GetNumbering())
            return *page->GetNumbering();
    return PageNumberFormat();
}

int DocModel::GetDisplayPageNumber(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex > GetLastPageIndex(false))
        return -1;
    int number = 1;
    for (int i = 0; i <= pageIndex; ++i) {
        const Page* page = GetPage(i, false);
        const PageNumberFormat* own = page ? page->GetNumbering() : nullptr;
        if (own && !own->Continue)
            number = own->First;
        else if (i > 0)
            ++number;
    }
    return number;
}

int DocModel::CountNumberingSections() const
{
    int sections = 1;
    for (int i = 1; i <= GetLastPageIndex(false); ++i)
        if (const Page* page = GetPage(i, false); page && page->GetNumbering())
            ++sections;
    return sections;
}

int DocModel::GetSectionLastPageNumber(int pageIndex) const
{
    const int last = GetLastPageIndex(false);
    if (pageIndex < 0 || pageIndex > last)
        return -1;
    int end = pageIndex;
    for (; end < last; ++end) {
        const Page* next = GetPage(end + 1, false);
        const PageNumberFormat* own = next ? next->GetNumbering() : nullptr;
        if (own && !own->Continue)
            break;
    }
    return GetDisplayPageNumber(pageIndex) + (end - pageIndex);
}

bool DocModel::HasCustomNumbering() const
{
    if (CountNumberingSections() > 1)
        return true;
    const Spread* first = GetSpread(0);
    const Page* page = first && first->GetPageCount() > 0 ? first->GetPage(0) : nullptr;
    const PageNumberFormat* own = page ? page->GetNumbering() : nullptr;
    return own && (own->Format != 0 || own->First != 1);
}

std::wstring DocModel::FormatPageNumber(int pageIndex) const
{
    const PageNumberFormat format = GetPageNumberFormat(pageIndex);
    return Story::CNumberFormatter::Get(format.Format, GetDisplayPageNumber(pageIndex), format.Pad ? format.PadDigits : 0);
}

std::wstring DocModel::GetPageLabel(int pageIndex, bool numbered, bool word) const
{
    numbered = numbered && HasCustomNumbering();
    if (!word)
        return std::to_wstring(pageIndex + 1);
    if (numbered)
        return OCFormatString(L"Page %d (%ls)", pageIndex + 1, FormatPageNumber(pageIndex).c_str());
    return OCFormatString(L"Page %d", pageIndex + 1);
}

std::wstring DocModel::GetPageName(int pageIndex, bool numbered) const
{
    if (pageIndex < 0)
        return L"Pasteboard";
    if (IsSiteDocument()) {
        // A site's pages are named by their titles.
        const Spread* spread = GetSpread(std::min(pageIndex, GetSpreadCount() - 1));
        const std::wstring title = spread ? spread->GetWebPageProperties().GetEffectiveName() : std::wstring();
        return title.empty() ? std::wstring(L"Untitled") : title;
    }
    if (numbered && HasCustomNumbering())
        return OCFormatString(L"Page %d (%ls)", pageIndex + 1, FormatPageNumber(pageIndex).c_str());
    return L"Page " + FormatPageNumber(pageIndex);
}

bool DocModel::IsSiteDocument() const
{
    return m_document && m_document->GetPublicationType() == 1;
}

// --- Changes ---

void DocModel::SendHint(int hint) const
{
    if (m_document)
        m_document->OnHint(hint, nullptr);
}

PagePosition DocModel::InsertPages(int, ObjectPosArray*, Spread*)
{
    return PagePosition();
}

PagePosition DocModel::InsertPagesSimple(int spreadIndex, Spread* master)
{
    return InsertPagesSimpleImpl(spreadIndex, master);
}

PagePosition DocModel::InsertPagesSimpleImpl(int spreadIndex, Spread* master)
{
    return InsertPages(spreadIndex, nullptr, master);
}

PagePosition DocModel::RemovePages(int, ObjectPosArray*)
{
    return PagePosition();
}

PagePosition DocModel::RemovePagesSimple(int spreadIndex)
{
    return RemovePagesSimpleImpl(spreadIndex);
}

PagePosition DocModel::RemovePagesSimpleImpl(int spreadIndex)
{
    return RemovePages(spreadIndex, nullptr);
}

PagePosition DocModel::InsertMasterPages(int, const std::wstring&, bool)
{
    return PagePosition();
}

PagePosition DocModel::RemoveMasterPage(int)
{
    return PagePosition();
}

std::unique_ptr<ObjectPositions> DocModel::ArrangePages(int, int, MasterPositions*)
{
    return nullptr;
}

void DocModel::AddPageToSpread(Spread& spread, int layoutPageIndex, bool masters, bool second, Spread* master,
                               bool landscape)
{
    CRect r = GetPageRect(second);
    if (landscape != IsLandscape())
        r = CRect(r.top, r.left, r.top + r.Width(), r.left + r.Height());
    auto page = std::make_unique<Page>(r, landscape);
    Layout layout;
    GetPageLayout(layout, m_layout, layoutPageIndex, masters);
    page->ForwardToLayout(layout);
    spread.InsertPage(std::move(page), master, -1);
}

void DocModel::SetPageSizeAndOrientation(const PageSize& size, bool portrait, bool apply)
{
    if (size.IsEqual(m_pageSize) && portrait == m_portrait)
        return;
    SendHint(34);
    m_pageSize = size;
    m_portrait = portrait;
    if (apply) {
        CSize s;
        GetSpreadSize(s);
        ResizeAllSpreads(s.cx, s.cy, !portrait, true, true);
    }
    SendHint(1);
}

void DocModel::SetPageSize(const PageSize& size, bool apply)
{
    SendHint(34);
    m_pageSize = size;
    if (apply) {
        CSize s;
        GetSpreadSize(s);
        ResizeAllSpreads(s.cx, s.cy, IsLandscape(), true, false);
    }
    SendHint(1);
}

void DocModel::SetOrientation(bool portrait, bool apply)
{
    SendHint(34);
    m_portrait = portrait;
    if (apply) {
        CSize s;
        GetSpreadSize(s);
        ResizeAllSpreads(s.cx, s.cy, !portrait, false, true);
    }
    SendHint(1);
}

void DocModel::SetMasterPageSize(int masterIndex, const PageSize& size, bool portrait)
{
    Spread* master = m_document ? m_document->GetMasterSpread(masterIndex) : nullptr;
    if (!master || master->GetPageCount() == 0)
        return;
    const Page* first = master->GetPage(0);
    if (first->GetRawRect().Size() == size.GetSize() && first->IsLandscape() == !portrait)
        return;
    SendHint(34);
    master->LayoutPages(size.GetWidth(), size.GetHeight(), !portrait);
    SendHint(1);
}

void DocModel::ResizeAllSpreads(int32_t width, int32_t height, bool landscape, bool keepSize, bool keepOrientation)
{
    CSize modelSize;
    GetSpreadSize(modelSize);
    for (bool masters : {false, true})
        for (int i = 0; i < CountOf(m_document, masters); ++i) {
            Spread* s = SpreadOf(m_document, i, masters);
            if (!s)
                continue;
            const int32_t w = keepSize ? width : modelSize.cx;
            const int32_t h = keepSize ? height : modelSize.cy;
            const bool l = keepOrientation ? landscape : s->GetPageCount() > 0 && s->GetPage(0)->IsLandscape();
            s->LayoutPages(w, h, l);
        }
}

void DocModel::ApplyLayoutToPages(const Layout& layout)
{
    for (bool masters : {false, true}) {
        int counter = 0;
        for (int i = 0; i < CountOf(m_document, masters); ++i)
            if (Spread* s = SpreadOf(m_document, i, masters))
                for (int p = 0; p < s->GetPageCount(); ++p, ++counter) {
                    Layout pageLayout;
                    GetPageLayout(pageLayout, layout, counter, masters);
                    s->GetPage(p)->ForwardToLayout(pageLayout);
                }
    }
    m_layout.Assign(layout);
}

void DocModel::BuildDefaultSpreads()
{
    if (m_document && m_document->GetSpreadCount() == 0)
        CreateDefaultPages();
}

void DocModel::ResetPages()
{
    if (!m_document)
        return;
    SendHint(5);
    m_document->RemoveAllSpreads();
    m_document->RemoveAllMasterSpreads();
    CreateDefaultPages();
    SendHint(0);
}

// --- Records ---

void DocModel::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    m_pageSize.Serialize(ar);
    m_layout.Serialize(ar);
    OCFF::Serialize(ar, m_portrait);
}

bool DocModel::GetProperties(IClassProperty* bag) const
{
    PutChildProperties(bag, L"PageSize", m_pageSize);
    PutChildProperties(bag, L"Layout", m_layout);
    PropWriteBool(bag, L"IsPortrait", m_portrait, true);
    PropWriteEnum(bag, L"Binding", m_binding, kLeftToRight, kBindingNames);
    return true;
}

bool DocModel::SetProperties(IClassProperty* bag)
{
    GetChildProperties(bag, L"PageSize", m_pageSize);
    GetChildProperties(bag, L"Layout", m_layout);
    PropReadBool(bag, L"IsPortrait", m_portrait, true);
    PropReadEnum(bag, L"Binding", m_binding, kLeftToRight, kBindingNames);
    return true;
}
