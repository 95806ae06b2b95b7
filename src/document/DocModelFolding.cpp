#include "document/DocModelFolding.h"

#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <numbers>

VT_IMPLEMENT_SERIAL(DocModelFolding, DocModelMultiple, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kFoldTypeNames[] = {L"SideFold",        L"TopFold",        L"TopFoldCard",
                                         L"SideFoldBooklet", L"TopFoldBooklet", L"SideFoldCard", L""};
// Edges a bleed grows: left, top, right, bottom.
enum : int { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };
} // namespace

CSize DocModelFolding::SheetSize() const
{
    return GetPageSizeRecord().GetSize();
}

CSize DocModelFolding::GetPanelSize() const
{
    const CSize s = SheetSize();
    if (m_foldType < kSideFold || m_foldType > kSideFoldCard)
        return CSize();
    const bool halfWidth = IsTopFold() ? IsLandscape() : IsPortrait();
    return halfWidth ? CSize(s.cx / 2, s.cy) : CSize(s.cx, s.cy / 2);
}

CRect DocModelFolding::GetPageRect(bool second) const
{
    const int32_t w = SheetSize().cx, h = SheetSize().cy;
    if (m_foldType < kSideFold || m_foldType > kSideFoldCard)
        return CRect();
    if (IsTopFold()) {
        if (second)
            return IsPortrait() ? CRect(0, h / 2, w, h) : CRect(0, w / 2, w / 2, h + w / 2);
        return IsPortrait() ? CRect(0, 0, w, h / 2) : CRect(0, 0, w / 2, h);
    }
    if (IsRightToLeft() != second)
        return IsPortrait() ? CRect(w / 2, 0, w, h) : CRect(h / 2, 0, w + h / 2, h / 2);
    return IsPortrait() ? CRect(0, 0, w / 2, h) : CRect(0, 0, w, h / 2);
}

int DocModelFolding::GetDisplayPageCount() const
{
    const int n = GetPageCount();
    if (n <= 1)
        return 1;
    const int p = GetPagesPerSpread();
    if (!m_doubleSided)
        return n / p;
    const int m = n + (IsLeftStart() ? 1 : 0);
    const int r = 2 * ((m + p - 1) / p);
    if (IsBooklet())
        return r;
    return m % p == 1 ? r - 1 : r;
}

int DocModelFolding::GetDisplayPagePosition(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= GetPageCount())
        return -1;
    const int b = pageIndex + (IsLeftStart() ? 1 : 0);
    const int p = GetPagesPerSpread();
    if (IsBooklet()) {
        const int sides = GetDisplayPageCount();
        return b < sides ? b : 2 * sides - b - 1;
    }
    if (!m_doubleSided)
        return b / p;
    return ((b + 1) % p) / 2 + 2 * (b / p);
}

bool DocModelFolding::PlacePage(std::vector<Placement>& placements, int pageIndex, bool second, int bleedEdges,
                                int32_t bleed, bool turnHalf, CSize halfTurnShift) const
{
    int pos = 0;
    Spread* spread = pageIndex >= 0 ? GetSpreadOfPage(pageIndex, &pos) : nullptr;
    if (!spread)
        return false;
    CRect rect = spread->GetPageRect(pos);
    O2DLtGeneral t = O2DLtTranslate(-rect.left, -rect.top);
    if (spread->IsFirstPageLandscape() != IsLandscape()) {
        const double w = rect.Width(), h = rect.Height();
        t.Combine(O2DLtRotate(0.5 * std::numbers::pi, {w / 2, h / 2}));
        t.Combine(O2DLtTranslate((h - w) / 2, (w - h) / 2));
    }
    if (second) {
        const CPoint corner = GetPageRect(true).TopLeft();
        t.Combine(O2DLtTranslate(corner.x, corner.y));
    }
    if (turnHalf) {
        t.Combine(O2DLtRotate(std::numbers::pi));
        t.Combine(O2DLtTranslate(halfTurnShift.cx, halfTurnShift.cy));
    }
    if (bleed)
        rect.InflateRect(bleedEdges & kLeft ? bleed : 0, bleedEdges & kTop ? bleed : 0,
                         bleedEdges & kRight ? bleed : 0, bleedEdges & kBottom ? bleed : 0);
    placements.emplace_back(spread, t, rect, -1);
    return true;
}

int DocModelFolding::GetPagePlacements(std::vector<Placement>& placements, int a, bool bleedOn) const
{
    const int sides = GetDisplayPageCount();
    if (a < 0 || a >= sides)
        return 0;
    int b = 0, c = 0;
    if (IsBooklet()) {
        b = a % 2 == 0 ? 2 * sides - a - 1 : a;
        c = a % 2 == 0 ? a : 2 * sides - a - 1;
    } else if (m_doubleSided) {
        b = a % 2 == 0 ? 2 * a + 3 : 2 * a - 1;
        c = 2 * a;
    } else {
        b = 2 * a + 1;
        c = 2 * a;
    }
    const int leftStart = IsLeftStart() ? 1 : 0;
    b -= leftStart;
    c -= leftStart;
    const int last = GetLastPageIndex(false);
    const int32_t bleed = bleedOn ? GetLayout().GetBleed() : 0;
    CSize sheet = SheetSize();
    if (IsLandscape())
        sheet = CSize(sheet.cy, sheet.cx);
    const bool wholeSideTurned = IsTopFold() && m_doubleSided && a % 2 == 1;
    const bool cardBackTurned = !wholeSideTurned && m_foldType == kTopFoldCard;
    const int bEdges = IsTopFold() ? kLeft | kTop | kRight : kLeft | kTop | kBottom;
    const int cEdges = IsTopFold() ? kLeft | kRight | kBottom : kRight | kTop | kBottom;
    bool placed = false;
    if (b >= 0 && b <= last)
        placed |= PlacePage(placements, b, false, bEdges, bleed, wholeSideTurned || cardBackTurned,
                            wholeSideTurned ? sheet : CSize(sheet.cx, sheet.cy / 2));
    if (c >= 0 && c <= last)
        placed |= PlacePage(placements, c, true, cEdges, bleed, wholeSideTurned, sheet);
    return placed || (leftStart && a == 0);
}

int DocModelFolding::GetPagePlacementsOf(std::vector<Placement>& placements, int p, bool bleedOn) const
{
    if (p < 0 || p > GetLastPageIndex(false))
        return 0;
    const int leftStart = IsLeftStart() ? 1 : 0;
    const bool front = (p + leftStart) % 2 == 0;
    CSize sheet = SheetSize();
    if (IsLandscape())
        sheet = CSize(sheet.cy, sheet.cx);
    bool turn = false;
    CSize shift = sheet;
    if (IsTopFold()) {
        if (m_doubleSided && GetDisplayPagePosition(p) % 2 == 1) {
            turn = true;
        } else if (m_foldType == kTopFoldCard && ((m_doubleSided && p % 4 == 3) || (!m_doubleSided && p % 2 == 1))) {
            turn = true;
            shift = CSize(sheet.cx, sheet.cy / 2);
        }
    }
    int edges = 0;
    if (IsTopFold())
        edges = front && !(m_foldType == kTopFoldCard && p % 4 == 3) ? kLeft | kTop | kRight : kLeft | kRight | kBottom;
    else
        edges = front ? kTop | kRight | kBottom : kLeft | kTop | kBottom;
    return PlacePage(placements, p, front, edges, bleedOn ? GetLayout().GetBleed() : 0, turn, shift);
}

std::wstring DocModelFolding::GetPageLabel(int s, bool numbered, bool) const
{
    if (!IsCard())
        return DocModelMultiple::GetPageLabel(s, numbered, true);
    static const wchar_t* const kDouble[] = {L"Front", L"Inside", L"Back"};
    static const wchar_t* const kSingle[] = {L"Front", L"Back"};
    return m_doubleSided ? kDouble[s % 3] : kSingle[s % 2];
}

void DocModelFolding::SetFoldFlag(bool doubleSided)
{
    if (doubleSided == m_doubleSided)
        return;
    m_doubleSided = doubleSided;
    Spread* master = m_document ? m_document->GetMasterSpread(0) : nullptr;
    // Run directly: the change keeps no undo step of its own.
    for (int i = 0; i < 2; ++i) {
        PagePosition position = doubleSided ? InsertPages(1, nullptr, master) : RemovePages(1, nullptr);
        (void)position;
    }
}

void DocModelFolding::AddDefaultPage()
{
    Spread* master = m_document ? m_document->GetMasterSpread(0) : nullptr;
    for (int i = 0; i < GetPagesPerSpread(); ++i)
        InsertPages(i, nullptr, master);
}

void DocModelFolding::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DocModelMultiple::Serialize(ar);
    OCFF::SerializeAsDWord(ar, m_foldType);
    if (schema > 0)
        OCFF::SerializeAsBool(ar, m_doubleSided);
    else
        m_doubleSided = true;
}

bool DocModelFolding::GetProperties(IClassProperty* bag) const
{
    DocModelMultiple::GetProperties(bag);
    PropWriteEnum(bag, L"FoldType", m_foldType, kSideFold, kFoldTypeNames);
    PropWriteBool(bag, L"DoubleSided", m_doubleSided, true);
    return true;
}

bool DocModelFolding::SetProperties(IClassProperty* bag)
{
    DocModelMultiple::SetProperties(bag);
    PropReadEnum(bag, L"FoldType", m_foldType, kSideFold, kFoldTypeNames);
    PropReadBool(bag, L"DoubleSided", m_doubleSided, true);
    return true;
}
