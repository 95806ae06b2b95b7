#pragma once
// Every character of one font, in code order.
#include "ui/gui/SymbolCtrlBase.h"
#include "ui/symbols/FontCoverage.h"

class SymbolPickerCtrl : public SymbolCtrlBase {
public:
    using SymbolCtrlBase::SymbolCtrlBase;

    // An empty face clears the grid.
    void SetFace(const std::wstring& face);
    const std::wstring& GetFace() const { return m_face; }
    const FontCoverage& GetCoverage() const { return m_coverage; }
    // Selects the code, or the nearest character after it.
    void SelectCode(char16_t code);

    int Count() const override { return m_coverage.Count(); }
    InsertSymbol SymbolAt(int index) const override { return {m_coverage.CharAt(index), -1, m_face}; }

private:
    std::wstring m_face;
    FontCoverage m_coverage;
};
