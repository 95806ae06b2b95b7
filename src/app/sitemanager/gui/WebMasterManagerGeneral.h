#pragma once
// The Site Manager's "Master Page Properties" tab: the size in pixels and
// selection colour of every master page, row by row or for the ticked rows
// from the footer; Display shows a master, Delete deletes it after asking.
#include "app/sitemanager/WebMasterManagerGeneralRows.h"
#include "app/sitemanager/gui/SizeColourRowsPage.h"

#include <functional>
#include <string>

class WebMasterManagerGeneral : public SizeColourRowsPage<WebMasterManagerGeneralRows> {
public:
    // Grid columns.
    enum { kPageCol, kWidthCol, kHeightCol, kColourCol, kColumns };
    static constexpr int kTemplate = 10661;

    WebMasterManagerGeneral(wxWindow* parent, KendrelDoc& document);

    void ShowRow(int row) override;
    bool DeleteRow(int row) override;
    // How Delete asks (a message box unless set).
    void SetAsker(std::function<bool(const std::wstring&)> asker) { m_ask = std::move(asker); }
    static std::wstring DeleteQuestion(const std::wstring& label);

protected:
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;

private:
    std::function<bool(const std::wstring&)> m_ask;
};
