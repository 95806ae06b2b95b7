#include "document/core/MergeTokens.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"

#include <array>
#include <vector>

namespace {

struct TokenRow {
    unsigned stringId;
    std::wstring stored;
    std::wstring shownDefault; // the English string table's text
};

// The rows in the order they are applied; the order is part of the stored form.
std::vector<TokenRow> BuildRows()
{
    std::vector<TokenRow> rows;
    auto add = [&rows](unsigned id, const std::wstring& name, const std::wstring& shown) {
        rows.push_back({id, L"%\u00A3$HTMLID_" + name + L"%", L"%" + shown + L"%"});
    };
    auto token = [&add](unsigned id, const wchar_t* name, const wchar_t* shown) {
        add(id, std::wstring(name) + L"_TOKEN", shown);
    };
    token(1259, L"OBJECT", L"object");
    token(1237, L"FRAME", L"frame");
    token(1271, L"ROW", L"row");
    token(1222, L"CELL", L"cell");
    token(1272, L"ROWNUM", L"rownum");
    token(1227, L"COLNUM", L"colnum");
    token(1236, L"FORM", L"form");
    token(1264, L"PAYPALID", L"paypalid");
    token(1255, L"MALSID", L"malsid");
    token(1254, L"MALSDOMAIN", L"malsdomain");
    token(1270, L"ROMANID", L"romanid");
    token(1300, L"TOP", L"top");
    token(1221, L"BOTTOM", L"bottom");
    token(1253, L"LEFT", L"left");
    token(1268, L"RIGHT", L"right");
    token(1302, L"WIDTH", L"width");
    token(1238, L"HEIGHT", L"height");
    token(1220, L"BASERELPATH", L"baserelpath");
    token(1252, L"IMAGESRELPATH", L"images");
    token(1285, L"SCRIPTSRELPATH", L"scripts");
    token(1297, L"THIS", L"this");
    token(1298, L"THISNAME", L"thisname");
    token(1299, L"THISTITLE", L"thistitle");
    token(1239, L"HOME", L"home");
    token(1249, L"HOMENAME", L"homename");
    token(1250, L"HOMETITLE", L"hometitle");
    token(1261, L"PARENT", L"parent");
    token(1262, L"PARENTNAME", L"parentname");
    token(1263, L"PARENTTITLE", L"parenttitle");
    token(1265, L"PREVIOUS", L"previous");
    token(1266, L"PREVIOUSNAME", L"previousname");
    token(1267, L"PREVIOUSTITLE", L"previoustitle");
    token(1256, L"NEXT", L"next");
    token(1257, L"NEXTNAME", L"nextname");
    token(1258, L"NEXTTITLE", L"nexttitle");
    token(1223, L"CHILD", L"child");
    token(1224, L"CHILDNAME", L"childname");
    token(1225, L"CHILDTITLE", L"childtitle");
    for (unsigned n = 1; n <= 12; ++n)
        token(1272 + n, (L"SCHEME" + std::to_wstring(n)).c_str(), (L"scheme" + std::to_wstring(n)).c_str());
    token(1251, L"HYPERLINK", L"hyperlink");
    token(1235, L"FOLLOWED", L"followed");
    token(1218, L"ACTIVE", L"active");
    token(1219, L"BACKGROUND", L"background");
    add(1301, L"USER_NAME", L"username");
    for (unsigned n = 1; n <= 4; ++n)
        add(1239 + n, L"HOME_ADDRESS" + std::to_wstring(n), L"homeaddress" + std::to_wstring(n));
    add(1247, L"HOME_PHONE", L"homephone");
    add(1245, L"HOME_FAX", L"homefax");
    add(1246, L"HOME_MOBILE", L"homemobile");
    add(1244, L"HOME_EMAIL", L"homeemail");
    add(1248, L"HOME_URL", L"homeweb");
    add(1315, L"WORK_USERNAME", L"companyusername");
    add(1307, L"WORK_COMPANY", L"companyname");
    for (unsigned n = 1; n <= 4; ++n)
        add(1302 + n, L"WORK_ADDRESS" + std::to_wstring(n), L"companyaddress" + std::to_wstring(n));
    add(1310, L"WORK_JOB", L"companyjob");
    add(1313, L"WORK_PHONE", L"companyphone");
    add(1311, L"WORK_MOBILE", L"companymobile");
    add(1309, L"WORK_FAX", L"companyfax");
    add(1308, L"WORK_EMAIL", L"companyemail");
    add(1312, L"WORK_MOTTO", L"companymotto");
    add(1314, L"WORK_URL", L"companyweb");
    for (unsigned n = 1; n <= 6; ++n)
        add(1227 + n, L"CUSTOM" + std::to_wstring(n), L"custom" + std::to_wstring(n));
    add(1289, L"SITEFILENAME", L"sitefilename");
    add(1290, L"SITENAME", L"sitename");
    add(1293, L"SITETITLE", L"sitetitle");
    add(1286, L"SITEAUTHOR", L"siteauthor");
    add(1291, L"SITEPAGES", L"sitepages");
    add(1288, L"SITEEDITTIME", L"siteedittime");
    add(1292, L"SITEREVCOUNT", L"siterevcount");
    token(1226, L"CODEPAGE", L"codepage");
    add(1287, L"SITEBASEURL", L"sitebaseurl");
    add(1269, L"ROLLOVER", L"rollover");
    add(1260, L"PAGEBACKGROUND", L"onpagecolour");
    add(1294, L"SLIDER", L"slider");
    add(1295, L"SLIDER_PANEL_INDEX", L"sliderpanelindex");
    add(1296, L"SLIDER_PANEL_NAME", L"sliderpanelname");
    return rows;
}

struct Tables {
    std::vector<std::pair<std::wstring, std::wstring>> rows; // shown, stored
    std::array<std::pair<std::wstring, std::wstring>, 4> fields; // shown, stored
};

// The text engine's merge-field form of a record field name.
constexpr const wchar_t* kMergeFieldFormat = L"<<%s>>";
constexpr std::wstring_view kMergeFieldPrefix = L"<<";
constexpr std::wstring_view kFileShown = L"%file";
constexpr std::wstring_view kFileStored = L"%\u00A3$HTMLID_FILEPARAM_FORMAT";
constexpr std::wstring_view kStoredMark = L"%\u00A3$";
constexpr std::wstring_view kStoredFieldMark = L"{MM:\u00A3\u00A3";

const Tables& GetTables()
{
    static const Tables tables = [] {
        Tables t;
        for (const TokenRow& row : BuildRows()) {
            std::wstring shown = OCResString(row.stringId).AsCString(false);
            t.rows.emplace_back(shown.empty() ? row.shownDefault : shown, row.stored);
        }
        const wchar_t* names[] = {L"_CurrentRecord", L"_NumberOfRecords", L"_PageIndex", L"_RecordOnPage"};
        for (size_t i = 0; i < 4; ++i)
            t.fields[i] = {OCFormatString(kMergeFieldFormat, names[i]),
                           std::wstring(kStoredFieldMark) + names[i] + L"}"};
        return t;
    }();
    return tables;
}

void ReplaceAll(std::wstring& text, std::wstring_view from, std::wstring_view to)
{
    if (from.empty())
        return;
    size_t pos = text.find(from);
    while (pos != std::wstring::npos) {
        text.replace(pos, from.size(), to);
        pos = text.find(from, pos + to.size());
    }
}

} // namespace

void EncodeMergeTokens(std::wstring& text)
{
    if (text.empty() || (text.find(L'%') == std::wstring::npos && text.find(kMergeFieldPrefix) == std::wstring::npos))
        return;
    const Tables& t = GetTables();
    for (const auto& [shown, stored] : t.rows)
        ReplaceAll(text, shown, stored);
    ReplaceAll(text, kFileShown, kFileStored);
    for (const auto& [shown, stored] : t.fields)
        ReplaceAll(text, shown, stored);
}

void DecodeMergeTokens(std::wstring& text)
{
    if (text.empty() || (text.find(kStoredMark) == std::wstring::npos && text.find(kStoredFieldMark) == std::wstring::npos))
        return;
    const Tables& t = GetTables();
    for (const auto& [shown, stored] : t.rows)
        ReplaceAll(text, stored, shown);
    ReplaceAll(text, kFileStored, kFileShown);
    for (const auto& [shown, stored] : t.fields)
        ReplaceAll(text, stored, shown);
}

void WriteHtmlStringProperty(IClassProperty* node, const wchar_t* key, const std::wstring& text)
{
    std::wstring stored = text;
    EncodeMergeTokens(stored);
    PropWriteString(node, key, stored);
}

bool ReadHtmlStringProperty(IClassProperty* node, const wchar_t* key, std::wstring& text)
{
    if (!PropReadStringOrEmpty(node, key, text))
        return false;
    DecodeMergeTokens(text);
    return true;
}
