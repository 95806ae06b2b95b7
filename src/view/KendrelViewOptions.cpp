// Display and snapping options of the page view.
#include "view/KendrelView.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const wchar_t* kOptionsSection = L"Settings";

KendrelView::LayoutMarksRunner& MarksRunner()
{
    static KendrelView::LayoutMarksRunner runner;
    return runner;
}

} // namespace

void KendrelView::SetShowSpecialChars(bool on)
{
    if (on == m_showSpecial)
        return;
    m_showSpecial = on;
    if (m_registry)
        m_registry->SetBool(kOptionsSection, L"Show Chars Special", on);
    ApplyLayoutMarks(false);
    InvalidateAll(false);
}

void KendrelView::SetShowSpaces(bool on)
{
    if (on == m_showSpaces)
        return;
    m_showSpaces = on;
    if (m_registry)
        m_registry->SetBool(kOptionsSection, L"Show Chars Spaces", on);
    InvalidateAll(false);
}

void KendrelView::SetLayoutMarksRunner(LayoutMarksRunner runner)
{
    MarksRunner() = std::move(runner);
}

void KendrelView::SetLayoutShowIndex(bool on)
{
    if (on == m_showIndex)
        return;
    m_showIndex = on;
    if (m_registry)
        m_registry->SetBool(kOptionsSection, L"Show Index Marks", on);
    ApplyLayoutMarks(false);
}

void KendrelView::SetLayoutShowVariable(bool on)
{
    if (on == m_showVariable)
        return;
    m_showVariable = on;
    if (m_registry)
        m_registry->SetBool(kOptionsSection, L"Show Variables", on);
    ApplyLayoutMarks(false);
}

void KendrelView::ApplyLayoutMarks(bool hide)
{
    if (MarksRunner() && m_document)
        MarksRunner()(*m_document, !hide && m_showVariable, !hide && m_showIndex, !hide && m_showSpecial);
}

namespace {

// The view that prepares each document for printing: the last one activated.
std::map<const KendrelDoc*, KendrelView*>& PrintViews()
{
    static std::map<const KendrelDoc*, KendrelView*> views;
    return views;
}

} // namespace

void KendrelView::TakePrintPreparation()
{
    if (!m_document)
        return;
    PrintViews()[m_document] = this;
    // Printed pages show no variable names or index marks.
    m_document->SetPrintPreparation([this](bool on) { ApplyLayoutMarks(on); });
}

void KendrelView::ReleasePrintPreparation()
{
    const auto it = PrintViews().find(m_document);
    if (it == PrintViews().end() || it->second != this)
        return;
    PrintViews().erase(it);
    m_document->SetPrintPreparation(nullptr);
}

uint16_t KendrelView::GetSnapFlags()
{
    uint16_t flags = GetAppSettingBool(L"Snap To Pages", true) ? 0x1EFF : 0x1EDF;
    struct Target {
        const wchar_t* key;
        uint16_t bits;
    };
    static constexpr Target kTargets[] = {
        {L"Snap To Margins", 0x40},     {L"Snap To Grid", 0x10},       {L"Snap To Guides", 0x05},
        {L"Snap To Layout Guides", 0x0A}, {L"Snap To Pixel Grid", 0x80}, {L"Snap To Ruler Marks", 0x200},
        {L"Snap To Objects", 0x400},
    };
    for (const Target& t : kTargets)
        if (!GetAppSettingBool(t.key, true))
            flags &= static_cast<uint16_t>(~t.bits);
    return flags;
}

void KendrelView::SetSnapping(bool on)
{
    SetAppSetting(L"Snapping", on);
}

bool KendrelView::IsSnapping()
{
    return GetAppSettingBool(L"Snapping", false);
}

void KendrelView::SetSnapTolerance(CSize size)
{
    if (m_document)
        m_document->SetSnappingDistance(std::max(size.cx, size.cy));
}

CSize KendrelView::GetSnapTolerance() const
{
    const int d = m_document ? m_document->GetSnappingDistance() : 0;
    return ClientToPaper(CSize(d, d));
}
