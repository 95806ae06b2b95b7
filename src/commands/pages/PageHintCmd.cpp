#include "commands/pages/PageHintCmd.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/CPageHint.h"

#include <vector>

namespace {
enum : int { kHintGoing = 45, kHintShown = 46 };
}

PageHintCmd::PageHintCmd(int kind, Spread* spread, CPageHint* hint, int hintIndex)
    : m_kind(kind), m_spread(spread), m_hint(hint), m_index(hintIndex)
{
    if (m_kind != kDelete)
        m_out.reset(hint);
    if ((m_kind == kEdit || m_kind == kMove) && m_spread && hintIndex >= 0 &&
        hintIndex < m_spread->GetPageHintCount())
        m_oldHint = m_spread->GetPageHint(hintIndex);
    m_expandable = hint && hint->GetIcon() == CPageHint::kPostIt;
}

PageHintCmd::~PageHintCmd() = default;

std::wstring PageHintCmd::GetDescription(int) const
{
    switch (m_kind) {
    case kAdd: return L"Add Page Hint";
    case kDelete: return L"Delete Page Hint";
    case kEdit: return L"Edit Page Hint";
    default: return L"Move Page Hint";
    }
}

void PageHintCmd::Hint(int number, CPageHint* hint) const
{
    if (KendrelDoc* document = m_spread ? m_spread->GetDocument() : nullptr)
        document->OnHint(number, hint);
}

void PageHintCmd::SetStates(CPageHint* shown, CPageHint* away) const
{
    if (!m_expandable)
        return;
    if (away)
        away->SetWindowState(CPageHint::kInactive);
    if (shown)
        shown->SetWindowState(CPageHint::kActive);
}

void PageHintCmd::PutBack(std::unique_ptr<CPageHint> hint, int index)
{
    std::vector<std::unique_ptr<CPageHint>> after;
    while (index >= 0 && m_spread->GetPageHintCount() > index)
        after.push_back(m_spread->RemovePageHint(m_spread->GetPageHint(index)));
    m_spread->AddPageHint(std::move(hint), true);
    for (auto& h : after)
        m_spread->AddPageHint(std::move(h), false);
}

void PageHintCmd::SwapVersions(CPageHint* going, CPageHint* shown)
{
    if (!m_out || !going)
        return;
    Hint(kHintGoing, going);
    m_out = m_spread->ReplacePageHint(going, std::move(m_out));
    SetStates(shown, going);
    Hint(kHintShown, shown);
}

void PageHintCmd::Redo()
{
    if (!m_spread || !m_hint)
        return;
    switch (m_kind) {
    case kAdd:
        if (!m_out)
            return;
        Hint(kHintGoing, nullptr);
        m_spread->AddPageHint(std::move(m_out), true);
        Hint(kHintShown, m_hint);
        return;
    case kDelete:
        Hint(kHintGoing, m_hint);
        m_index = m_spread->IndexOfPageHint(m_hint);
        // A hint not on the spread: nothing leaves.
        m_out = m_spread->RemovePageHint(m_hint);
        if (m_out)
            SetStates(nullptr, m_out.get());
        Hint(kHintShown, nullptr);
        return;
    default:
        SwapVersions(m_oldHint, m_hint);
        return;
    }
}

void PageHintCmd::Undo()
{
    if (!m_spread || !m_hint)
        return;
    switch (m_kind) {
    case kAdd:
        if (m_out)
            return;
        Hint(kHintGoing, m_hint);
        SetStates(nullptr, m_hint);
        m_out = m_spread->RemovePageHint(m_hint);
        Hint(kHintShown, nullptr);
        return;
    case kDelete:
        if (!m_out)
            return;
        Hint(kHintGoing, nullptr);
        PutBack(std::move(m_out), m_index);
        Hint(kHintShown, m_hint);
        return;
    default:
        SwapVersions(m_hint, m_oldHint);
        return;
    }
}
