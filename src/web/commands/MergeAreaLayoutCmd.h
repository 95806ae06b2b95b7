#pragma once
// Edits a repeating area's tiling (moving and sizing the area to the new
// layout) and the merge and shopping-cart settings it carries. The caller
// sets what changes before running it. Undo puts the old layout and bounds
// back; the settings are exchanged, so undo and redo are the same step.
#include "commands/SelectionCmd.h"
#include "objects/merge/MergeAreaLayoutManager.h"
#include "platform/geometry/CRect.h"

#include <memory>
#include <string>

class CObject;
class MergeArea;

class MergeAreaLayoutCmd : public SelectionCmd {
public:
    enum : int {
        kLayout = 0x1,
        kDataSource = 0x2,
        kCurrency = 0x4,
        kRomanSwitches = 0x8,
        kMalsTexts = 0x10,
    };

    MergeAreaLayoutCmd();
    ~MergeAreaLayoutCmd() override;
    const char* GetRuntimeClassName() const { return "MergeAreaLayoutCmd"; }
    std::wstring GetDescription(int) const override
    {
        return m_flags == kLayout ? L"Tile Layout" : L"Edit Repeating Area";
    }

    void SetLayout(const MergeAreaLayoutManager& layout);
    void SetDataSource(std::unique_ptr<CObject> record);
    void SetCurrency(std::wstring currency);
    void SetRomanSwitches(bool clearBasket, bool displayCart);
    void SetMalsTexts(std::wstring currency, std::wstring symbol, std::wstring continueText, std::wstring language);

    void DoSelection(Selection& selection) override;
    void Undo() override { Apply(false); }
    void Redo() override { Apply(true); }

private:
    MergeArea* Area() const;
    void Apply(bool forward);
    void ExchangeSettings(MergeArea& area);

    int m_flags = 0;
    MergeAreaLayoutManager m_newLayout;
    MergeAreaLayoutManager m_oldLayout;
    CRect m_oldBounds;
    std::unique_ptr<CObject> m_dataSource;
    std::wstring m_currency;
    bool m_romanClearBasket = false;
    bool m_romanDisplayCart = false;
    std::wstring m_malsSymbol, m_malsContinue, m_malsLanguage;
};
