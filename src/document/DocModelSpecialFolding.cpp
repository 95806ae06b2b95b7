#include "document/DocModelSpecialFolding.h"

#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <numbers>
#include <utility>

VT_IMPLEMENT_SERIAL(DocModelSpecialFolding, DocModel, VERSIONABLE_SCHEMA | 10)

namespace {
const wchar_t* const kTypeNames[] = {L"SideZFold",       L"TopZFold",        L"SideTriFold",  L"TopTriFold",
                                     L"SideQuarterFold", L"TopQuarterFold",  L"SideMenuFold", L"TopMenuFold",
                                     L""};
constexpr int kPagesPerSheet[] = {6, 6, 6, 6, 4, 4, 8, 8};
} // namespace

int DocModelSpecialFolding::GetPagesPerSpread() const
{
    return IsKnownType() ? kPagesPerSheet[m_foldType] : 1;
}

CSize DocModelSpecialFolding::GetPanelSize() const
{
    if (!IsKnownType())
        return CSize();
    CSize s = GetPageSizeRecord().GetSize();
    if (IsLandscape())
        s = CSize(s.cy, s.cx);
    CSize panel;
    switch (m_foldType / 2) {
    case 0:
    case 1:
        panel = IsTopType() ? CSize(s.cx, s.cy / 3) : CSize(s.cx / 3, s.cy);
        break;
    case 2:
        panel = CSize(s.cx / 2, s.cy / 2);
        break;
    default:
        panel = IsTopType() ? CSize(s.cx, s.cy / 4) : CSize(s.cx / 4, s.cy);
        break;
    }
    return IsLandscape() ? CSize(panel.cy, panel.cx) : panel;
}

std::vector<std::vector<int>> DocModelSpecialFolding::Faces() const
{
    switch (m_foldType / 2) {
    case 0:
        return {{0}, {1, 2}, {3}, {4, 5}};
    case 1:
        return {{0}, {1}, {2, 3, 4}, {5}};
    case 2:
        return {{0}, {1, 2}, {3}};
    case 3:
        return {{0, 1}, {2, 3, 4, 5}, {6, 7}};
    default:
        return {};
    }
}

int DocModelSpecialFolding::GetFaceOfPage(int p) const
{
    if (!IsKnownType() || p < 0 || p > GetLastPageIndex(false))
        return -1;
    const int perSheet = GetPagesPerSpread();
    const auto faces = Faces();
    const int q = p / perSheet, b = p % perSheet;
    for (size_t f = 0; f < faces.size(); ++f)
        for (int page : faces[f])
            if (page == b)
                return static_cast<int>(faces.size()) * q + static_cast<int>(f);
    return -1;
}

std::wstring DocModelSpecialFolding::GetPageLabel(int s, bool numbered, bool word) const
{
    if (!IsKnownType())
        return DocModel::GetPageLabel(s, numbered, word);
    static const wchar_t* const kFour[2][4] = {{L"Front", L"Inside", L"Back", L"Inside Back"},
                                               {L"Front", L"Inside Leaf", L"Inside", L"Back"}};
    static const wchar_t* const kThree[] = {L"Front", L"Inside", L"Back"};
    if (m_foldType <= kTopTriFold)
        return kFour[m_foldType / 2][s % 4];
    return kThree[s % 3];
}

std::wstring DocModelSpecialFolding::GetPageName(int pageIndex, bool numbered) const
{
    if (pageIndex < 0)
        return DocModel::GetPageName(pageIndex, numbered);
    return GetPageLabel(GetFaceOfPage(pageIndex), numbered, true);
}

int DocModelSpecialFolding::GetDisplayPageCount() const
{
    const int last = GetLastPageIndex(false);
    if (m_foldType <= kTopTriFold && IsKnownType())
        return (last % 6 == 1 || last % 6 == 2 ? 2 : 1) + last / 3;
    if (m_foldType >= kSideMenuFold && IsKnownType())
        return (last % 8 == 2 || last % 8 == 3 ? 2 : 1) + last / 4;
    return 1 + last / GetPagesPerSpread();
}

int DocModelSpecialFolding::GetDisplayPagePosition(int p) const
{
    if (!IsKnownType() || p < 0 || p > GetLastPageIndex(false))
        return -1;
    const int perSheet = GetPagesPerSpread();
    const int q = p / perSheet, b = p % perSheet;
    bool inside = false;
    switch (m_foldType / 2) {
    case 0:
        inside = b >= 1 && b <= 3;
        break;
    case 1:
        inside = b >= 2 && b <= 4;
        break;
    case 2:
        return p / perSheet;
    default:
        inside = b >= 2 && b <= 5;
        break;
    }
    return 2 * q + (inside ? 1 : 0);
}

O2DLtGeneral DocModelSpecialFolding::GetSpreadTranslate(bool ignore) const
{
    const CSize sheet = GetPageSizeRecord().GetSize();
    if (!ignore && m_foldType == kSideQuarterFold)
        return O2DLtTranslate(sheet.cx / 2, 0);
    if (!ignore && m_foldType == kTopQuarterFold)
        return O2DLtTranslate(0, sheet.cy / 2);
    return O2DLtGeneral();
}

std::vector<DocModelSpecialFolding::SheetPanel> DocModelSpecialFolding::SidePanels(int side) const
{
    const bool rtl = IsRightToLeft();
    const bool outside = side % 2 == 0;
    switch (m_foldType) {
    case kSideZFold:
        return outside ? (rtl ? std::vector<SheetPanel>{{0, false}, {5, false}, {4, false}}
                              : std::vector<SheetPanel>{{4, false}, {5, false}, {0, false}})
                       : (rtl ? std::vector<SheetPanel>{{3, false}, {2, false}, {1, false}}
                              : std::vector<SheetPanel>{{1, false}, {2, false}, {3, false}});
    case kTopZFold:
        return outside ? std::vector<SheetPanel>{{0, true}, {5, true}, {4, true}}
                       : std::vector<SheetPanel>{{1, false}, {2, false}, {3, false}};
    case kSideTriFold:
        return outside ? (rtl ? std::vector<SheetPanel>{{0, false}, {5, false}, {1, false}}
                              : std::vector<SheetPanel>{{1, false}, {5, false}, {0, false}})
                       : (rtl ? std::vector<SheetPanel>{{4, false}, {3, false}, {2, false}}
                              : std::vector<SheetPanel>{{2, false}, {3, false}, {4, false}});
    case kTopTriFold:
        return outside ? std::vector<SheetPanel>{{0, true}, {5, false}, {1, true}}
                       : std::vector<SheetPanel>{{2, false}, {3, false}, {4, false}};
    case kSideMenuFold:
        return outside ? (rtl ? std::vector<SheetPanel>{{0, false}, {7, false}, {6, false}, {1, false}}
                              : std::vector<SheetPanel>{{1, false}, {6, false}, {7, false}, {0, false}})
                       : (rtl ? std::vector<SheetPanel>{{5, false}, {4, false}, {3, false}, {2, false}}
                              : std::vector<SheetPanel>{{2, false}, {3, false}, {4, false}, {5, false}});
    case kTopMenuFold:
        return outside ? std::vector<SheetPanel>{{0, true}, {6, false}, {7, false}, {1, true}}
                       : std::vector<SheetPanel>{{2, false}, {3, false}, {4, false}, {5, false}};
    case kSideQuarterFold:
        return rtl ? std::vector<SheetPanel>{{1, true}, {2, true}, {0, false}, {3, false}}
                   : std::vector<SheetPanel>{{2, true}, {1, true}, {3, false}, {0, false}};
    case kTopQuarterFold:
        return rtl ? std::vector<SheetPanel>{{3, true}, {2, true}, {0, false}, {1, true}}
                   : std::vector<SheetPanel>{{2, true}, {3, true}, {1, true}, {0, false}};
    default:
        return {};
    }
}

bool DocModelSpecialFolding::PlacePanel(std::vector<Placement>& placements, int page, int slot, bool turned,
                                        bool bleedOn) const
{
    int pos = 0;
    Spread* spread = page >= 0 && page <= GetLastPageIndex(false) ? DocModel::GetSpreadOfPage(page, &pos) : nullptr;
    if (!spread)
        return false;
    CRect rect = spread->GetPageRect(pos);
    const CSize panel(rect.Width(), rect.Height());
    O2DLtGeneral t = O2DLtTranslate(-rect.left, -rect.top);
    if (turned) {
        t.Combine(O2DLtRotate(std::numbers::pi, {panel.cx / 2.0, panel.cy / 2.0}));
    }
    CPoint at;
    if (m_foldType == kSideQuarterFold || m_foldType == kTopQuarterFold)
        at = CPoint((slot % 2) * panel.cx, (slot / 2) * panel.cy);
    else
        at = IsTopType() ? CPoint(0, slot * panel.cy) : CPoint(slot * panel.cx, 0);
    t.Combine(O2DLtTranslate(at.x, at.y));
    if (bleedOn) {
        const int32_t b = GetLayout().GetBleed();
        rect.InflateRect(b, b);
    }
    placements.emplace_back(spread, t, rect, -1);
    return true;
}

int DocModelSpecialFolding::GetPagePlacements(std::vector<Placement>& placements, int side, bool bleed) const
{
    if (side < 0 || side >= GetDisplayPageCount() || !IsKnownType())
        return 0;
    const bool quarter = m_foldType == kSideQuarterFold || m_foldType == kTopQuarterFold;
    const int sheetFirst = GetPagesPerSpread() * (quarter ? side : side / 2);
    const std::vector<SheetPanel> panels = SidePanels(quarter ? 0 : side);
    bool placed = false;
    for (size_t slot = 0; slot < panels.size(); ++slot)
        placed |= PlacePanel(placements, sheetFirst + panels[slot].page, static_cast<int>(slot), panels[slot].turned,
                             bleed);
    return placed;
}

int DocModelSpecialFolding::GetPagePlacementsOf(std::vector<Placement>& placements, int p, bool bleed) const
{
    const int side = GetDisplayPagePosition(p);
    if (side < 0)
        return 0;
    const bool quarter = m_foldType == kSideQuarterFold || m_foldType == kTopQuarterFold;
    const std::vector<SheetPanel> panels = SidePanels(quarter ? 0 : side);
    const int b = p % GetPagesPerSpread();
    for (size_t slot = 0; slot < panels.size(); ++slot)
        if (panels[slot].page == b)
            return PlacePanel(placements, p, static_cast<int>(slot), panels[slot].turned, bleed);
    return 0;
}

void DocModelSpecialFolding::SetBinding(int binding)
{
    if (binding == GetBinding())
        return;
    PageCapture pages = CapturePages(true, false);
    PageCapture masters = CapturePages(false, true);
    DocModel::SetBinding(binding);
    RestorePages(masters, true);
    RestorePages(pages, false);
}

void DocModelSpecialFolding::CreateDefaultPages()
{
    if (!m_document)
        return;
    if (m_document->GetMasterSpreadCount() == 0)
        InsertMasterPages(0, std::wstring(), false);
    if (m_document->GetSpreadCount() == 0)
        AddDefaultPage();
}

void DocModelSpecialFolding::AddDefaultPage()
{
    if (!m_document || !IsKnownType())
        return;
    const CSize panel = GetPanelSize();
    Spread* master = m_document->GetMasterSpread(0);
    for (const std::vector<int>& face : Faces()) {
        auto* spread = new Spread(m_document, -1);
        const int n = static_cast<int>(face.size());
        for (int i = 0; i < n; ++i) {
            // Side faces of a right-to-left document fill from the right.
            const int slot = !IsTopType() && IsRightToLeft() ? n - 1 - i : i;
            const CPoint at = IsTopType() ? CPoint(0, slot * panel.cy) : CPoint(slot * panel.cx, 0);
            spread->InsertPage(std::make_unique<Page>(CRect(at, panel), IsLandscape()), master, -1);
        }
        m_document->InsertSpread(spread, -1);
    }
}

PagePosition DocModelSpecialFolding::InsertMasterPages(int masterIndex, const std::wstring&, bool)
{
    if (!m_document)
        return PagePosition();
    auto* spread = new Spread(m_document, -1);
    auto page = std::make_unique<Page>(CRect(CPoint(0, 0), GetPanelSize()), IsLandscape());
    page->ForwardToLayout(GetLayout());
    spread->InsertPage(std::move(page), nullptr, -1);
    m_document->InsertMasterSpread(spread, std::clamp(masterIndex, 0, m_document->GetMasterSpreadCount()));
    return PagePosition(spread, -1, nullptr, nullptr, nullptr, true);
}

void DocModelSpecialFolding::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DocModel::Serialize(ar);
    OCFF::SerializeAsDWord(ar, m_foldType);
}

bool DocModelSpecialFolding::GetProperties(IClassProperty* bag) const
{
    DocModel::GetProperties(bag);
    PropWriteEnum(bag, L"FoldType", m_foldType, kSideZFold, kTypeNames);
    return true;
}

bool DocModelSpecialFolding::SetProperties(IClassProperty* bag)
{
    DocModel::SetProperties(bag);
    PropReadEnum(bag, L"FoldType", m_foldType, kSideZFold, kTypeNames);
    return true;
}
