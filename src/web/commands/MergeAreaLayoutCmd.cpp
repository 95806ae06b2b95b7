#include "web/commands/MergeAreaLayoutCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/merge/MergeArea.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <utility>

MergeAreaLayoutCmd::MergeAreaLayoutCmd() = default;
MergeAreaLayoutCmd::~MergeAreaLayoutCmd() = default;

void MergeAreaLayoutCmd::SetLayout(const MergeAreaLayoutManager& layout)
{
    m_newLayout = layout;
    m_flags |= kLayout;
}

void MergeAreaLayoutCmd::SetDataSource(std::unique_ptr<CObject> record)
{
    m_dataSource = std::move(record);
    m_flags |= kDataSource;
}

void MergeAreaLayoutCmd::SetCurrency(std::wstring currency)
{
    m_currency = std::move(currency);
    m_flags |= kCurrency;
}

void MergeAreaLayoutCmd::SetRomanSwitches(bool clearBasket, bool displayCart)
{
    m_romanClearBasket = clearBasket;
    m_romanDisplayCart = displayCart;
    m_flags |= kRomanSwitches;
}

void MergeAreaLayoutCmd::SetMalsTexts(std::wstring currency, std::wstring symbol, std::wstring continueText,
                                      std::wstring language)
{
    SetCurrency(std::move(currency));
    m_malsSymbol = std::move(symbol);
    m_malsContinue = std::move(continueText);
    m_malsLanguage = std::move(language);
    m_flags |= kMalsTexts;
}

MergeArea* MergeAreaLayoutCmd::Area() const
{
    const Selection* selection = GetSelection();
    if (!selection || selection->GetEntries().empty())
        return nullptr;
    return dynamic_cast<MergeArea*>(selection->GetEntries().front().object);
}

void MergeAreaLayoutCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (MergeArea* area = Area(); area && (m_flags & kLayout)) {
        m_oldLayout = area->GetLayoutManager();
        m_oldBounds = area->GetSpreadBounds();
    }
    Redo();
}

void MergeAreaLayoutCmd::Apply(bool forward)
{
    NotifyViews(CmdHint::kHideFeedback);
    if (MergeArea* area = Area()) {
        if (m_flags & kLayout) {
            const CRect& newBox = m_newLayout.GetAreaBox();
            // A box of no extent gives no transform to apply.
            if (!newBox.IsRectEmpty() && !m_oldBounds.IsRectEmpty()) {
                const CRect from = area->GetSpreadBounds();
                const CRect to = forward ? newBox : m_oldBounds;
                area->Transform(O2DLtGeneral(from, to), false);
            }
            area->GetLayoutManager() = forward ? m_newLayout : m_oldLayout;
        }
        ExchangeSettings(*area);
        area->Invalidate();
    }
    NotifyViews(CmdHint::kShowFeedback);
}

void MergeAreaLayoutCmd::ExchangeSettings(MergeArea& area)
{
    if (m_flags & kDataSource) {
        std::unique_ptr<CObject> had = area.TakeMergeParameters();
        area.SetMergeParameters(std::move(m_dataSource));
        m_dataSource = std::move(had);
    }
    if (m_flags & kCurrency) {
        std::wstring had = area.GetCurrency();
        area.SetCurrency(std::exchange(m_currency, std::move(had)));
    }
    if (m_flags & kRomanSwitches) {
        const bool clear = area.GetRomanClearBasket();
        const bool display = area.GetRomanDisplayCart();
        area.SetRomanClearBasket(m_romanClearBasket);
        area.SetRomanDisplayCart(m_romanDisplayCart);
        m_romanClearBasket = clear;
        m_romanDisplayCart = display;
    }
    if (m_flags & kMalsTexts) {
        std::wstring symbol = area.GetMalsCurrencySymbol();
        std::wstring continueText = area.GetMalsContinue();
        std::wstring language = area.GetMalsLanguage();
        area.SetMalsCurrencySymbol(std::exchange(m_malsSymbol, std::move(symbol)));
        area.SetMalsContinue(std::exchange(m_malsContinue, std::move(continueText)));
        area.SetMalsLanguage(std::exchange(m_malsLanguage, std::move(language)));
    }
}
