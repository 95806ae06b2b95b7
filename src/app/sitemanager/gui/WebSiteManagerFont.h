#pragma once
// The Site Manager's "Font" tab: the fonts the site's text uses, whether
// each can be used here and the substitutes the document's font map gives
// it. Display shows where a font is used; Substitutions edits the
// substitutes of the current font, the footer's button adds substitutes to
// the ticked ones. The tab writes nothing when it is left: the font map
// changes when the font-mapping dialog closes with OK.
#include "app/sitemanager/WebSiteManagerFontRows.h"
#include "app/sitemanager/gui/WebSiteManagerRowsPage.h"

#include <functional>

class WebSiteManagerFont : public WebSiteManagerRowsPage<WebSiteManagerFontRows> {
public:
    static constexpr int kTemplate = 10821;

    // The stand-in font whose substitutes go to every ticked font.
    static constexpr const wchar_t* kPlaceholderFace = L"Sans";

    WebSiteManagerFont(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);
    void ShowRow(int row);
    // False when cancelled (nothing changes).
    bool EditSubstitutions(int row);
    bool EditTickedSubstitutions();

    // How the font map is edited (the font-mapping dialog unless set): the
    // map copy, the face edited, the caption and whether it stands for
    // several; false when cancelled.
    using MapAsker = std::function<bool(OCFontMap&, const std::wstring&, const std::wstring&, bool)>;
    void SetMapAsker(MapAsker ask) { m_askMap = std::move(ask); }

protected:
    void InsertColumns() override;
    size_t Populate(bool firstTime) override;
    void FillRow(int row) override;
    std::wstring RowText(int row) override;
    void OnButton1(int row) override { ShowRow(row); }
    void OnButton2(int row) override { EditSubstitutions(row); }

private:
    bool AskMap(OCFontMap& map, const std::wstring& fullFace, const std::wstring& caption, bool plural);

    MapAsker m_askMap;
};
