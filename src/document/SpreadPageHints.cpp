// The notes pinned on a spread's pages: the spread owns them, tells the
// document of each change, and keeps them in its records.
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/CPageHint.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int kHintPageHints = 0;
// More notes than any page could show: a damaged count.
constexpr uint32_t kMaxPageHints = 100000;
} // namespace

void Spread::NotifyPageHints() const
{
    if (m_document)
        m_document->OnHint(kHintPageHints, nullptr);
}

void Spread::AddPageHint(std::unique_ptr<CPageHint> hint, bool notify)
{
    if (!hint)
        return;
    hint->SetSpread(this);
    m_pageHints.push_back(std::move(hint));
    if (notify)
        NotifyPageHints();
}

std::unique_ptr<CPageHint> Spread::RemovePageHint(const CPageHint* hint)
{
    const int position = IndexOfPageHint(hint);
    if (position == GetPageHintCount())
        return nullptr;
    std::unique_ptr<CPageHint> taken = std::move(m_pageHints[position]);
    m_pageHints.erase(m_pageHints.begin() + position);
    NotifyPageHints();
    return taken;
}

void Spread::DeletePageHint(int position)
{
    // Callers pass positions from IndexOfPageHint; an absent one changes nothing.
    if (position < 0 || position >= GetPageHintCount())
        return;
    m_pageHints.erase(m_pageHints.begin() + position);
    NotifyPageHints();
}

std::unique_ptr<CPageHint> Spread::ReplacePageHint(const CPageHint* oldHint, std::unique_ptr<CPageHint> newHint)
{
    std::unique_ptr<CPageHint> old;
    if (newHint)
        newHint->SetSpread(this);
    const int position = IndexOfPageHint(oldHint);
    if (position < GetPageHintCount()) {
        old = std::move(m_pageHints[position]);
        if (newHint)
            m_pageHints[position] = std::move(newHint);
        else
            m_pageHints.erase(m_pageHints.begin() + position);
    } else if (newHint) {
        m_pageHints.push_back(std::move(newHint));
    }
    NotifyPageHints();
    return old;
}

void Spread::DeleteAllPageHints()
{
    m_pageHints.clear();
    NotifyPageHints();
}

int Spread::IndexOfPageHint(const CPageHint* hint) const
{
    const auto it = std::find_if(m_pageHints.begin(), m_pageHints.end(), [&](const auto& h) { return h.get() == hint; });
    return static_cast<int>(it - m_pageHints.begin());
}

CPageHint* Spread::GetPageHint(int position) const
{
    if (position < 0 || position >= GetPageHintCount())
        throw std::out_of_range("page hint position");
    return m_pageHints[position].get();
}

void Spread::DrawPageHints(OrvelGDI::CRenderContext& rc) const
{
    for (const auto& hint : m_pageHints)
        hint->Draw(rc, rc.OneLogicalPixel());
}

void Spread::SerializePageHints(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_pageHints.size());
        for (const auto& hint : m_pageHints)
            ar.WriteObject(hint.get());
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxPageHints)
        ar.ThrowArchive(CArchiveException::badIndex);
    m_pageHints.clear();
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CPageHint> hint(static_cast<CPageHint*>(ar.ReadNewObject(RUNTIME_CLASS(CPageHint))));
        if (hint) {
            hint->SetSpread(this);
            m_pageHints.push_back(std::move(hint));
        }
    }
}

void Spread::WritePageHints(IClassProperty* bag) const
{
    std::vector<const CPageHint*> hints;
    for (const auto& hint : m_pageHints)
        hints.push_back(hint.get());
    WritePropertyObjectList(bag, L"PageHints", hints.begin(), hints.end());
}

bool Spread::ReadPageHints(IClassProperty* bag)
{
    m_pageHints.clear();
    IClassProperty* list = bag->GetChild(L"PageHints");
    if (!list)
        return true;
    bool all = true;
    for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
        CPageHint* hint = nullptr;
        int error = 0;
        // Another class where a note belongs is refused and skipped.
        if (!item->HoldsObject() || !ReadPropertyObject(item, nullptr, hint, nullptr, error) || !hint) {
            all = false;
            continue;
        }
        AddPageHint(std::unique_ptr<CPageHint>(hint), false);
    }
    return all;
}
