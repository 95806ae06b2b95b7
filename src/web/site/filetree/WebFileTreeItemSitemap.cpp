#include "web/site/filetree/WebFileTreeItemSitemap.h"

#include "attributes/WebOutputFile.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "web/site/files/WebFileName.h"

#include <cwctype>

namespace {

std::wstring Trimmed(const std::wstring& text)
{
    size_t from = 0;
    size_t to = text.size();
    while (from < to && std::iswspace(static_cast<wint_t>(text[from])))
        ++from;
    while (to > from && std::iswspace(static_cast<wint_t>(text[to - 1])))
        --to;
    return text.substr(from, to - from);
}

} // namespace

bool WebFileTreeItemSitemap::Rename(const std::wstring& name,
                                    const std::function<bool(const std::wstring&)>& siblingTaken, const Ui& ui)
{
    auto refuse = [&ui](unsigned id, const wchar_t* text) {
        if (ui.warn)
            ui.warn(OCResString::TextOr(id, text));
        return false;
    };
    if (name.empty())
        return refuse(6524, L"You must choose a name for the file");
    if (name.find_first_of(GetInvalidFileNameCharacters()) != std::wstring::npos)
        return refuse(6413, L"This filename includes invalid characters");
    const size_t dot = name.rfind(L'.');
    if (dot == 0 || name.empty())
        return refuse(6411, L"Please include at least one character before the '.xml' extension");
    if (!GetLocation()) {
        if (!GetDocument()->GetKeyedObject(L"SitemapOutputFile"))
            GetDocument()->SetKeyedObject(L"SitemapOutputFile", std::make_unique<WebOutputFile>());
        SetLocation(dynamic_cast<WebOutputFile*>(GetDocument()->GetKeyedObject(L"SitemapOutputFile")));
    }
    return WebFileTreeItemNameAndDir::Rename(Trimmed(name), siblingTaken, ui);
}
