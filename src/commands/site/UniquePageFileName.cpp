#include "commands/site/UniquePageFileName.h"

#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

std::wstring UniquePageFileName(const KendrelDoc& document, const std::wstring& name, const Spread* except,
                                const std::set<std::wstring>& taken)
{
    std::set<std::wstring> used = taken;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (const Spread* spread = document.GetSpread(i); spread && spread != except)
            used.insert(spread->GetWebPageProperties().GetFileName());
    if (!used.count(name))
        return name;
    const size_t dot = name.find_last_of(L'.');
    const std::wstring base = dot == std::wstring::npos ? name : name.substr(0, dot);
    const std::wstring extension = dot == std::wstring::npos ? std::wstring() : name.substr(dot);
    for (int n = 0;; ++n) {
        std::wstring candidate = base + std::to_wstring(n) + extension;
        if (!used.count(candidate))
            return candidate;
    }
}
