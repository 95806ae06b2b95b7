#pragma once
// Changes any set of the site-wide settings of a document in one undoable
// step. The setters record the new values and mark their group; every run
// exchanges the marked groups' values with the document's, so the command
// holds the old values after a run and the new ones after the next.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DocColours;
class DocColoursCmd;
class KendrelDoc;
class WebBackgroundInfo;
class WebTree;
namespace OrvelGDI {
class CColour;
}

class WebSitePropertiesCmd : public DocumentCmd {
public:
    enum Group : uint32_t {
        kBaseUrl = 0x2,
        kAnalytics = 0x4,
        kEncoding = 0x8,
        kWbrTag = 0x10,
        kHomePage = 0x20,
        kPageFileExtension = 0x40,
        kCentre = 0x80,
        kResourceFileNameRules = 0x100,
        kAuthorInfo = 0x200,
        kWarnUpperCase = 0x400,
        kTextAsPictures = 0x800,
        kOptimise = 0x1000,
        kSearchInfo = 0x4000,
        kLanguage = 0x8000,
        kSearchEngineOptions = 0x10000,
        kDocColours = 0x80000,
        kSiteDisplay = 0x100000,
        kSiteName = 0x200000,
        kBackground = 0x400000,
        kHyperlinkColours = 0x800000,
    };
    // The hints the views get.
    enum Hint : int { kHomePageChanged = 57, kColoursChanged = 21, kAddressesChanged = 33 };

    // An empty description names the command "Set Web Site Properties".
    explicit WebSitePropertiesCmd(KendrelDoc* document, std::wstring description = {});
    ~WebSitePropertiesCmd() override;

    void SetBaseUrl(std::wstring url, bool forceAbsolute, bool absoluteImages);
    void SetAnalytics(bool on, int type, std::wstring name, std::wstring hash, std::wstring fragment);
    void SetEncoding(uint32_t codePage, bool byteOrderMark, bool idObject, bool idRow, bool idCell);
    void SetWriteWbrTag(bool on);
    // A null node leaves the group unset.
    void SetHomePage(const WebTree* node);
    // Also lists the pages whose file carries the document's current
    // extension: they take the new one with it.
    void SetPageFileExtension(std::wstring extension);
    void SetCentre(bool on);
    void SetResourceFileNameRules(bool removeSymbols, bool removeSpaces, bool lowerCase);
    void SetAuthorInfo(std::wstring author, std::wstring copyright, bool dateExport, bool generatorTag);
    void SetWarnUpperCase(bool on);
    void SetTextAsPictures(bool on);
    void SetOptimise(int value);
    void SetSearchInfo(std::wstring description, std::wstring searchWords);
    void SetLanguage(std::wstring language);
    void SetSearchEngineOptions(int32_t flags, int32_t frequency, int32_t priority);
    // The colours are copied.
    void SetDocColours(const DocColours& colours);
    void SetSiteDisplay(bool on);
    void SetSiteName(std::wstring name);
    // The site background of the document colours (null: none).
    void SetBackground(std::unique_ptr<WebBackgroundInfo> background);
    // Colours are copied; null is no colour.
    void SetHyperlinkColours(bool underline, const OrvelGDI::CColour* normal, const OrvelGDI::CColour* followed,
                             const OrvelGDI::CColour* active, const OrvelGDI::CColour* hover);

    uint32_t GetGroups() const { return m_groups; }
    std::wstring GetDescription(int) const override;
    void Do() override { Apply(true); }
    void Undo() override { Apply(false); }
    void Redo() override { Apply(true); }
    // Exchanges every marked group. The site colours, their background and
    // their link colours are exchanged in that order, and back in the
    // reverse order, since the last two live in the first.
    void Apply(bool forward);

    // The site's base address as stored: a non-empty one ends in '/' (or a
    // backslash).
    static std::wstring WithTrailingSlash(std::wstring url);

private:
    void Hint(int number) const;
    void ApplyColourParts();

    KendrelDoc* m_document; // not owned
    std::wstring m_description;
    uint32_t m_groups = 0;

    std::wstring m_baseUrl;
    bool m_forceAbsolute = false, m_absoluteImages = false;
    bool m_analytics = false;
    int m_analyticsType = 0;
    std::wstring m_analyticsName, m_analyticsHash, m_analyticsFrag;
    uint32_t m_codePage = 65001;
    bool m_byteOrderMark = true, m_idObject = true, m_idRow = true, m_idCell = true;
    bool m_wbrTag = true;
    uint64_t m_homeUid = 0;
    std::wstring m_pageFileExt;
    // The listed pages by spread index, each with the file name to swap in:
    // exchanging whole names gives back exactly what a page had.
    std::vector<std::pair<int, std::wstring>> m_pages;
    // Document settings: none while the key is absent.
    std::optional<bool> m_centre = true;
    bool m_removeSymbols = false, m_removeSpaces = false, m_lowerCase = false;
    std::wstring m_author, m_copyright;
    bool m_dateExport = false, m_generatorTag = false;
    bool m_warnUpperCase = true;
    std::optional<bool> m_textAsPictures = true;
    std::optional<int> m_optimise = 0;
    std::wstring m_siteDescription, m_searchWords;
    std::wstring m_language;
    int32_t m_searchFlags = 496, m_frequency = 4, m_priority = 5;
    Kernel::CPtr<DocColoursCmd> m_docColours;
    std::optional<bool> m_siteDisplay = false;
    std::wstring m_siteName;
    std::unique_ptr<WebBackgroundInfo> m_background;
    bool m_underline = true;
    std::array<std::unique_ptr<OrvelGDI::CColour>, 4> m_linkColours;
};
