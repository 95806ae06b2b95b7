#pragma once
// The Site Manager's Background tabs, for pages and for master pages: each
// row's background type, its two colours (chosen with a double-click, or
// for the ticked rows from the footer) and its pictures' names.
#include "app/sitemanager/WebManagerBackgroundRows.h"
#include "app/sitemanager/gui/WebPageManagerRowsPage.h"

#include <functional>
#include <optional>

class wxChoice;

class WebBaseManagerBackground : public WebPageManagerRowsPage<WebManagerBackgroundRows> {
public:
    enum { kPageCol, kTypeCol, kColourCol, kPageColourCol, kImagesCol, kColumns };

    // A cell's colour chooser; `colour` holds the colour to start from.
    void ChooseColour(int row, bool pageArea);
    void FooterType(int choice);
    void FooterColour(bool pageArea);
    // How colours are chosen (the command prompt's chooser unless set);
    // false when cancelled.
    void SetColourChooser(std::function<bool(uint32_t&)> chooser) { m_chooser = std::move(chooser); }

protected:
    WebBaseManagerBackground(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages, int templateId,
                             bool masters);
    void InsertColumns() override;
    void FillRow(int row) override;
    bool ApplyEdit(int row, int column, const std::wstring& text) override;

private:
    bool Choose(uint32_t& colour);

    std::function<bool(uint32_t&)> m_chooser;
};

class WebPageManagerBackground : public WebBaseManagerBackground {
public:
    static constexpr int kTemplate = 10752;
    WebPageManagerBackground(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages)
        : WebBaseManagerBackground(parent, document, std::move(startPages), kTemplate, false)
    {
    }
};

class WebMasterManagerBackground : public WebBaseManagerBackground {
public:
    static constexpr int kTemplate = 10660;
    WebMasterManagerBackground(wxWindow* parent, KendrelDoc& document)
        : WebBaseManagerBackground(parent, document, {}, kTemplate, true)
    {
    }
    void ShowRow(int row) override;
    bool DeleteRow(int row) override;
    void SetAsker(std::function<bool(const std::wstring&)> asker) { m_ask = std::move(asker); }

private:
    std::function<bool(const std::wstring&)> m_ask;
};
