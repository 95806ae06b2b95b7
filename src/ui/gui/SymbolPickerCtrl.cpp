#include "ui/gui/SymbolPickerCtrl.h"

void SymbolPickerCtrl::SetFace(const std::wstring& face)
{
    m_face = face;
    m_coverage = face.empty() ? FontCoverage() : FontCoverage::ForFace(face);
    SetSelection(-1);
    LayOutCells();
}

void SymbolPickerCtrl::SelectCode(char16_t code)
{
    if (Count() > 0)
        SetSelection(m_coverage.IndexOf(code));
}
