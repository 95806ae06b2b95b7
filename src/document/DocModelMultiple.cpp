#include "document/DocModelMultiple.h"

#include "attributes/DetachedPageNumberFmtsArray.h"
#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <numbers>

VT_IMPLEMENT_SERIAL(DocModelMultiple, DocModel, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kHintMultipleMoved = 17;


// A truncating remainder, as the page positions of the undo records use it.
int PagePositionOf(int leftStart, int k)
{
    return (leftStart + k - 1) % 2;
}
} // namespace

// --- Mapping ---

int DocModelMultiple::GetSpreadIndexOfPage(int pageIndex, bool masters) const
{
    if (!m_document || pageIndex < 0)
        return -1;
    if (masters) {
        const Spread* first = m_document->GetMasterSpread(0);
        const int s = first && first->GetPageCount() == 2 ? pageIndex / 2 : pageIndex;
        return s < m_document->GetMasterSpreadCount() ? s : -1;
    }
    const int count = m_document->GetSpreadCount();
    if (count == 0)
        return -1;
    const int c = m_document->GetSpread(0)->GetPageCount();
    const int d = count >= 2 ? std::max(c, m_document->GetSpread(1)->GetPageCount()) : 0;
    const int s = d > 0 ? (d - c + pageIndex) / d : 0;
    // Past the last page there is no spread, even when one spread holds all.
    if (s < 0 || s >= count || pageIndex > GetLastPageOfSpreadIndex(count - 1, false))
        return -1;
    return s;
}

int DocModelMultiple::GetFirstPageOfSpreadIndex(int spreadIndex, bool masters) const
{
    if (!m_document)
        return -1;
    if (masters) {
        if (spreadIndex < 0 || spreadIndex >= m_document->GetMasterSpreadCount())
            return -1;
        const Spread* first = m_document->GetMasterSpread(0);
        return first && first->GetPageCount() == 2 ? 2 * spreadIndex : spreadIndex;
    }
    const int count = m_document->GetSpreadCount();
    if (spreadIndex < 0 || spreadIndex >= count)
        return -1;
    if (spreadIndex == 0)
        return 0;
    const int c = m_document->GetSpread(0)->GetPageCount();
    const int e = m_document->GetSpread(1)->GetPageCount();
    return c + e * (spreadIndex - 1);
}

int DocModelMultiple::GetDisplayPageCount() const
{
    const int last = GetLastPageIndex(false);
    return last < 0 ? 0 : last + (IsLeftStart() ? 1 : 0) + 1;
}

int DocModelMultiple::GetDisplayPagePosition(int pageIndex) const
{
    return pageIndex >= 0 && pageIndex <= GetLastPageIndex(false) ? pageIndex + (IsLeftStart() ? 1 : 0) : -1;
}

CRect DocModelMultiple::GetPageRect(bool second) const
{
    CSize size;
    GetPageSize(size);
    const int32_t w = size.cx, h = size.cy;
    const int32_t across = IsLandscape() ? h : w;
    const int32_t down = IsLandscape() ? w : h;
    CPoint corner(0, 0);
    if (IsVertical())
        corner = second ? CPoint(0, down) : CPoint(0, 0);
    else if (!IsRightToLeft())
        corner = second ? CPoint(across, 0) : CPoint(0, 0);
    else
        corner = second ? CPoint(0, 0) : CPoint(IsFacing() ? across : 0, 0);
    return CRect(corner, CSize(w, h));
}

void DocModelMultiple::GetPageLayout(Layout& out, const Layout& source, int pageIndex, bool masters) const
{
    DocModel::GetPageLayout(out, source, pageIndex, masters);
    if (!IsFacing() || !out.GetMirror())
        return;
    const int n = masters || IsLeftStart() ? pageIndex + 1 : pageIndex;
    if (n % 2 == 0)
        return;
    CRect m = out.GetMargins();
    const int32_t shift = IsVertical() ? m.bottom - m.top : m.right - m.left;
    if (IsVertical())
        std::swap(m.top, m.bottom);
    else
        std::swap(m.left, m.right);
    out.SetMargins(m);
    for (int i = 0; i < out.GetGridGuideCount(); ++i) {
        CGridGuides* g = out.GetGridGuide(i);
        if (IsVertical() && !g->column)
            g->SetY(g->y + shift);
        else if (!IsVertical() && g->column)
            g->SetX(g->x + shift);
    }
}

std::wstring DocModelMultiple::GetPageLabel(int s, bool numbered, bool word) const
{
    if (IsSiteDocument())
        return GetPageName(s, false);
    numbered = numbered && HasCustomNumbering();
    int p = s, q = s;
    if (IsFacing()) {
        p = IsLeftStart() ? 2 * s : 2 * s - 1;
        q = p + 1;
    }
    const int total = GetPageCount();
    if (!word)
        return p >= 0 ? FormatPageNumber(p) : std::wstring();
    const Spread* spread = GetSpread(s);
    const bool twoPageSpread = IsFacing() && (s > 0 || IsLeftStart());
    if (twoPageSpread) {
        if (spread && spread->GetPageCount() >= 2)
            return numbered ? OCFormatString(L"%d,%d (%ls,%ls) of %d", p + 1, p + 2, FormatPageNumber(p).c_str(),
                                     FormatPageNumber(q).c_str(), total)
                            : OCFormatString(L"%d,%d of %d", p + 1, p + 2, total);
        return numbered ? OCFormatString(L"%d (%ls) of %d", p + 1, FormatPageNumber(p).c_str(), total)
                        : OCFormatString(L"%d of %d", p + 1, total);
    }
    return numbered ? OCFormatString(L"%d (%ls) of %d", q + 1, FormatPageNumber(q).c_str(), total)
                    : OCFormatString(L"%d of %d", q + 1, total);
}

O2DLtGeneral DocModelMultiple::GetSpreadTranslate(bool ignore) const
{
    const Spread* first = GetSpread(0);
    if (!IsFacing() || ignore || IsLeftStart() || !first)
        return O2DLtGeneral();
    const CPoint to = GetPageRect(true).TopLeft();
    const CPoint from = first->GetPagesRect().TopLeft();
    return O2DLtTranslate(to.x - from.x, to.y - from.y);
}

int DocModelMultiple::GetPagePlacementsOf(std::vector<Placement>& placements, int pageIndex, bool bleed) const
{
    const int slot = GetDisplayPagePosition(pageIndex);
    return slot < 0 ? 0 : GetPagePlacements(placements, slot, bleed);
}

int DocModelMultiple::GetPagePlacements(std::vector<Placement>& placements, int a, bool bleed) const
{
    const int leftStart = IsLeftStart() ? 1 : 0;
    if (a < 0 || a >= GetDisplayPageCount())
        return 0;
    if (a == 0 && leftStart)
        return 1;
    const int spreadIndex = IsFacing() ? (a + 1) / 2 - leftStart : a - leftStart;
    Spread* spread = GetSpread(spreadIndex);
    if (!spread)
        return 0;
    const int page = a - leftStart;
    const int position = page - GetFirstPageOfSpreadIndex(spreadIndex, false);
    CRect rect = IsFacing() ? spread->GetPageRect(position) : spread->GetPagesRect();
    if (rect.IsRectEmpty())
        return 0;
    O2DLtGeneral t = O2DLtTranslate(-rect.left, -rect.top);
    const bool spreadLandscape = spread->GetPageCount() > 0 && spread->GetPage(0)->IsLandscape();
    const double w = rect.Width(), h = rect.Height();
    if (spreadLandscape != IsLandscape()) {
        // A quarter turn about the page's centre, then back to the origin.
        const double angle = (IsLandscape() ? -0.5 : 0.5) * std::numbers::pi;
        t.Combine(O2DLtRotate(angle, {w / 2, h / 2}));
        t.Combine(O2DLtTranslate((h - w) / 2, (w - h) / 2));
    }
    if (IsVertical() && a % 2 == 1) {
        const double pw = spreadLandscape != IsLandscape() ? h : w;
        const double ph = spreadLandscape != IsLandscape() ? w : h;
        t.Combine(O2DLtRotate(std::numbers::pi, {pw / 2, ph / 2}));
    }
    if (bleed) {
        const int32_t b = GetLayout().GetBleed();
        rect.InflateRect(b, b);
    }
    placements.emplace_back(spread, t, rect, -1);
    return 1;
}

// --- Settings ---

template <class Change>
void DocModelMultiple::Repaginate(bool pages, bool masters, Change change)
{
    PageCapture pageCapture, masterCapture;
    if (pages)
        pageCapture = CapturePages(true, false);
    if (masters)
        masterCapture = CapturePages(false, true);
    change();
    if (masters)
        RestorePages(masterCapture, true);
    if (pages)
        RestorePages(pageCapture, false);
}

void DocModelMultiple::SetFacing(bool on)
{
    if (on == m_facing)
        return;
    Repaginate(true, false, [&] { m_facing = on; });
}

void DocModelMultiple::SetLeftStart(bool on)
{
    if (on == m_leftStart)
        return;
    if (!IsFacing()) {
        m_leftStart = on;
        return;
    }
    Repaginate(true, false, [&] { m_leftStart = on; });
}

void DocModelMultiple::SetVertical(bool on)
{
    if (on == m_vertical)
        return;
    if (!IsFacing()) {
        m_vertical = on;
        return;
    }
    Repaginate(true, true, [&] { m_vertical = on; });
}

void DocModelMultiple::SetBinding(int binding)
{
    if (binding == GetBinding())
        return;
    Repaginate(true, true, [&] { DocModel::SetBinding(binding); });
}

void DocModelMultiple::SetDoubleMasterPage(bool on)
{
    if (on == m_doubleMasterPage)
        return;
    // Each page's masters in the new master numbering; the pages let go of
    // the old master spreads before those are rebuilt.
    struct Slot {
        Layer* layer;
        int position;
        int master;
    };
    std::vector<Slot> slots;
    for (int s = 0; s < GetSpreadCount(); ++s) {
        Spread* spread = GetSpread(s);
        for (int p = 0; spread && p < spread->GetPageCount(); ++p)
            for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l)) {
                Spread* master = l->GetPageItem(p);
                int f = master ? m_document->IndexOfMasterSpread(master) : -1;
                if (f >= 0) {
                    const bool firstPage = s == 0 && p == 0 && IsFacing() && !IsLeftStart();
                    f = on ? f / 2 : 2 * f + (firstPage ? 1 : p);
                }
                slots.push_back({l, p, f});
                l->SetPageItem(p, nullptr);
            }
    }
    Repaginate(false, true, [&] { m_doubleMasterPage = on; });
    for (const Slot& slot : slots)
        if (slot.master >= 0 && slot.master < m_document->GetMasterSpreadCount())
            slot.layer->SetPageItem(slot.position, m_document->GetMasterSpread(slot.master));
    Layout layout(GetLayout());
    layout.SetMirror(on);
    ApplyLayoutToPages(layout);
}

// --- Pages ---

Spread* DocModelMultiple::NewSpread() const
{
    return new Spread(m_document, -1);
}

void DocModelMultiple::CreateDefaultPages()
{
    if (!m_document)
        return;
    if (m_document->GetMasterSpreadCount() == 0)
        AddDefaultMasterPage();
    if (m_document->GetSpreadCount() == 0)
        AddDefaultPage();
}

void DocModelMultiple::AddDefaultPage()
{
    InsertPages(GetPageCount(), nullptr, m_document ? m_document->GetMasterSpread(0) : nullptr);
}

void DocModelMultiple::AddDefaultMasterPage()
{
    InsertMasterPages(0, std::wstring(), IsDoubleMasterPage());
}

PagePosition DocModelMultiple::InsertMasterPages(int i, const std::wstring& name, bool twoPages)
{
    if (!m_document)
        return PagePosition();
    Spread* spread = NewSpread();
    spread->SetMasterSpreadName(name);
    const int k = IsDoubleMasterPage() ? 2 : 1;
    if (!IsRightToLeft()) {
        AddPageToSpread(*spread, k * i, true, false, nullptr, IsLandscape());
        if (twoPages)
            AddPageToSpread(*spread, k * i + 1, true, true, nullptr, IsLandscape());
    } else {
        if (twoPages)
            AddPageToSpread(*spread, k * i, true, false, nullptr, IsLandscape());
        AddPageToSpread(*spread, k * i + 1, true, true, nullptr, IsLandscape());
    }
    m_document->InsertMasterSpread(spread, std::clamp(i, 0, m_document->GetMasterSpreadCount()));
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, true);
}

PagePosition DocModelMultiple::RemoveMasterPage(int masterIndex)
{
    Spread* master = m_document ? m_document->GetMasterSpread(masterIndex) : nullptr;
    if (!master)
        return PagePosition();
    PagePosition position(master, -1, nullptr, nullptr, nullptr, true);
    position.HoldRemoved();
    return position;
}

PagePosition DocModelMultiple::InsertPages(int a, ObjectPosArray*, Spread* master)
{
    if (!m_document)
        return PagePosition();
    const int n = GetPageCount();
    const int leftStart = IsLeftStart() ? 1 : 0;
    const bool masterLandscape =
        master && master->GetPageCount() > 0 ? master->GetPage(0)->IsLandscape() : IsLandscape();

    if (!IsFacing()) {
        Spread* spread = NewSpread();
        AddPageToSpread(*spread, n, false, false, master, masterLandscape);
        m_document->InsertSpread(spread, std::clamp(a, 0, m_document->GetSpreadCount()));
        return PagePosition(spread, 0, nullptr, nullptr, nullptr, false);
    }

    Spread* spread = nullptr;
    if (n > 0 && (n - leftStart + 1) % 2 == 1) {
        spread = GetSpreadOfPage(n - 1, false);
        const bool spreadLandscape = spread->GetPageCount() > 0 && spread->GetPage(0)->IsLandscape();
        AddPageToSpread(*spread, n, false, true, master, spreadLandscape);
    } else {
        spread = NewSpread();
        AddPageToSpread(*spread, n, false, false, master, masterLandscape);
        m_document->InsertSpread(spread, -1);
    }
    if (a < 0 || a >= n)
        return PagePosition(spread, PagePositionOf(leftStart, a < 0 ? n : a), nullptr, nullptr, nullptr, false);

    // The new page is the last: the content from page a on moves one page later.
    auto objects = std::make_shared<ObjectPosArray>();
    auto masters = std::make_shared<MasterPosArray>();
    for (int i = n - 1; i >= a; --i) {
        auto record = std::make_unique<MasterPositions>();
        objects->push_back(ArrangePages(i, i + 1, record.get()));
        masters->push_back(std::move(record));
    }
    int pos = 0;
    if (Spread* target = m_document->GetSpreadFromModel(a)) {
        GetSpreadOfPage(a, &pos);
        auto record = std::make_unique<MasterPositions>();
        record->Capture(target, pos);
        masters->push_back(std::move(record));
        for (Layer* l = target->GetFirstLayer(); l; l = target->GetNextLayer(l))
            l->SetPageItem(pos, nullptr);
        if (Layer* first = target->GetFirstLayer(); first && master)
            first->SetPageItem(pos, master);
    }
    return PagePosition(spread, PagePositionOf(leftStart, n), std::move(objects), std::move(masters), nullptr, false);
}

PagePosition DocModelMultiple::InsertPagesSimpleImpl(int s, Spread* master)
{
    if (!IsFacing() || !m_document)
        return InsertPages(s, nullptr, master);
    const int leftStart = IsLeftStart() ? 1 : 0;
    Spread* spread = NewSpread();
    AddPageToSpread(*spread, leftStart ? 2 : 1, false, false, master, IsLandscape());
    AddPageToSpread(*spread, leftStart ? 1 : 2, false, true, master, IsLandscape());
    m_document->InsertSpread(spread, std::clamp(s, 0, m_document->GetSpreadCount()));
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, false);
}

std::unique_ptr<ObjectPositions> DocModelMultiple::TakeObjectsOfPage(int pageIndex, std::vector<DrawObject*>& taken)
{
    int pos = 0;
    Spread* spread = GetSpreadOfPage(pageIndex, &pos);
    auto positions = std::make_unique<ObjectPositions>();
    if (!spread)
        return positions;
    Selection selection(m_document);
    for (DrawObject* object : CollectObjectsOnPage(*spread, pos)) {
        selection.Add(object);
        taken.push_back(object);
    }
    positions->Capture(selection, false, false);
    return positions;
}

PagePosition DocModelMultiple::RemovePages(int a, ObjectPosArray*)
{
    const int last = GetLastPageIndex(false);
    if (!m_document || a < 0 || a > last)
        return PagePosition();
    const int leftStart = IsLeftStart() ? 1 : 0;
    if (!IsFacing()) {
        // The page's spread goes with its objects.
        Spread* spread = GetSpreadOfPage(a, false);
        PagePosition position(spread, 0, nullptr, nullptr, nullptr, false);
        position.HoldRemoved();
        return position;
    }

    // The page's objects leave with it; undo puts them back first.
    std::vector<DrawObject*> taken;
    auto objects = std::make_shared<ObjectPosArray>();
    std::unique_ptr<ObjectPositions> removed = TakeObjectsOfPage(a, taken);
    auto masters = std::make_shared<MasterPosArray>();
    for (int i = a + 1; i <= last; ++i) {
        auto record = std::make_unique<MasterPositions>();
        objects->push_back(ArrangePages(i, i - 1, record.get()));
        masters->push_back(std::move(record));
    }

    Spread* lastSpread = GetSpread(GetSpreadCount() - 1);
    const int k = a < last ? last : a;
    if (lastSpread->GetPageCount() >= 2) {
        auto record = std::make_unique<MasterPositions>();
        record->Capture(lastSpread, 1);
        masters->push_back(std::move(record));
    }
    PagePosition position(lastSpread, lastSpread->GetPageCount() >= 2 ? 1 : PagePositionOf(leftStart, k),
                          std::move(objects), std::move(masters), nullptr, false);
    position.SetPageObjects(std::move(removed), std::move(taken));
    position.HoldRemoved();
    return position;
}

PagePosition DocModelMultiple::RemovePagesSimpleImpl(int s)
{
    if (!IsFacing() || !m_document)
        return RemovePages(GetFirstPageOfSpreadIndex(s, false), nullptr);
    Spread* spread = GetSpread(s);
    if (!spread)
        return PagePosition();
    PagePosition position(spread, -1, nullptr, nullptr, nullptr, false);
    position.HoldRemoved();
    return position;
}

std::unique_ptr<ObjectPositions> DocModelMultiple::ArrangePages(int from, int to, MasterPositions* masters)
{
    auto positions = std::make_unique<ObjectPositions>();
    int fromPos = 0, toPos = 0;
    Spread* source = GetSpreadOfPage(from, &fromPos);
    Spread* dest = GetSpreadOfPage(to, &toPos);
    if (!source || !dest)
        return positions;

    Layout layout;
    GetPageLayout(layout, GetLayout(), to, false);
    dest->GetPage(toPos)->ForwardToLayout(layout);
    if (source != dest)
        dest->CopyWebPageData(*source);

    const std::vector<DrawObject*> objects = CollectObjectsOnPage(*source, fromPos);
    for (DrawObject* object : objects)
        positions->Add(object->CreatePosition(false));

    for (Layer* l = source->GetFirstLayer(); l; l = source->GetNextLayer(l))
        if (!dest->FindLayerByInfo(l->GetInfo().get()))
            dest->AppendChild(new Layer(l->GetInfo(), dest->GetPageCount()));
    if (masters)
        masters->Capture(dest, toPos);
    for (Layer* l = dest->GetFirstLayer(); l; l = dest->GetNextLayer(l)) {
        Layer* match = source->FindLayerByInfo(l->GetInfo().get());
        l->SetPageItem(toPos, match ? match->GetPageItem(fromPos) : nullptr);
    }

    // Ruler guides within the source page's margins follow the content.
    const CRect fromMargins = source->GetPage(fromPos)->GetMarginRect();
    const CRect toMargins = dest->GetPage(toPos)->GetMarginRect();
    for (Layer* l = source->GetFirstLayer(); l; l = source->GetNextLayer(l)) {
        Layer* target = dest->FindLayerByInfo(l->GetInfo().get());
        for (bool vertical : {false, true})
            for (const Guides::Entry& e : l->GetGuides(vertical).GetEntries()) {
                const int32_t low = vertical ? fromMargins.left : fromMargins.top;
                const int32_t high = vertical ? fromMargins.right : fromMargins.bottom;
                if (target && e.position >= low && e.position <= high)
                    target->AddGuide(vertical, e.position + (vertical ? toMargins.left - fromMargins.left
                                                                      : toMargins.top - fromMargins.top));
            }
    }

    const CPoint offset = dest->GetPageRect(toPos).TopLeft() - source->GetPageRect(fromPos).TopLeft();
    for (DrawObject* object : objects) {
        auto* layer = dynamic_cast<Layer*>(object->GetLayer());
        Layer* target = layer ? dest->FindLayerByInfo(layer->GetInfo().get()) : nullptr;
        if (!target)
            target = dest->GetTopLayer();
        object->Unlink();
        target->AppendChild(object);
        object->Transform(O2DLtTranslate(offset.x, offset.y));
    }
    if (m_document)
        m_document->OnHint(kHintMultipleMoved, nullptr);
    return positions;
}

// --- Records ---

void DocModelMultiple::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DocModel::Serialize(ar);
    OCFF::SerializeAsBool(ar, m_facing);
    OCFF::SerializeAsBool(ar, m_leftStart);
    OCFF::SerializeAsBool(ar, m_vertical);
    OCFF::SerializeAsBool(ar, m_doubleMasterPage);
}

bool DocModelMultiple::GetProperties(IClassProperty* bag) const
{
    DocModel::GetProperties(bag);
    PropWriteBool(bag, L"Facing", m_facing, false);
    PropWriteBool(bag, L"LeftStart", m_leftStart, false);
    PropWriteBool(bag, L"Vertical", m_vertical, false);
    PropWriteBool(bag, L"DoubleMasterPage", m_doubleMasterPage, false);
    return true;
}

bool DocModelMultiple::SetProperties(IClassProperty* bag)
{
    DocModel::SetProperties(bag);
    PropReadBool(bag, L"Facing", m_facing, false);
    PropReadBool(bag, L"LeftStart", m_leftStart, false);
    PropReadBool(bag, L"Vertical", m_vertical, false);
    PropReadBool(bag, L"DoubleMasterPage", m_doubleMasterPage, false);
    return true;
}
