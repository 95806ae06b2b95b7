#include "web/site/filetree/WebFileRowOrder.h"

#include "platform/common/OCResString.h"
#include "web/site/filetree/WebFileTreeItemDir.h"
#include "web/site/files/WebSiteDirectory.h"

#include <cwctype>

namespace {

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

int Sign(long long value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

int FolderRank(const WebFileTreeItem& item)
{
    const auto* dir = dynamic_cast<const WebFileTreeItemDir*>(&item);
    if (!dir)
        return item.IsFolder() ? 1 : 0;
    if (dir->IsRoot())
        return 4;
    if (dir->IsImagesFolder())
        return 3;
    if (dir->IsScriptsFolder())
        return 2;
    return 1;
}

std::wstring Lower(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    return text;
}

} // namespace

int CompareNatural(const std::wstring& a, const std::wstring& b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool da = IsDigit(a[i]), db = IsDigit(b[j]);
        if (da && db) {
            // Compare the runs as numbers without overflow: skip leading
            // zeros, then the longer run is larger, else digit by digit.
            size_t ei = i, ej = j;
            while (ei < a.size() && IsDigit(a[ei]))
                ++ei;
            while (ej < b.size() && IsDigit(b[ej]))
                ++ej;
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == L'0')
                ++si;
            while (sj + 1 < ej && b[sj] == L'0')
                ++sj;
            if (ei - si != ej - sj)
                return Sign(static_cast<long long>(ei - si) - static_cast<long long>(ej - sj));
            for (; si < ei; ++si, ++sj)
                if (a[si] != b[sj])
                    return Sign(a[si] - b[sj]);
            i = ei;
            j = ej;
            continue;
        }
        if (da != db)
            return da ? -1 : 1;
        const wchar_t ca = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(a[i])));
        const wchar_t cb = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(b[j])));
        if (ca != cb)
            return Sign(static_cast<long long>(ca) - static_cast<long long>(cb));
        ++i;
        ++j;
    }
    return Sign(static_cast<long long>(a.size() - i) - static_cast<long long>(b.size() - j));
}

int CompareFileTreeItems(const WebFileTreeItem& a, const WebFileTreeItem& b)
{
    const int ra = FolderRank(a), rb = FolderRank(b);
    if (ra != rb)
        return ra > rb ? -1 : 1;
    if (const int byName = CompareNatural(a.GetDisplayText(), b.GetDisplayText()))
        return byName;
    return Lower(a.GetDescription()).compare(Lower(b.GetDescription()));
}

std::wstring MakeNewFolderName(const std::function<bool(const std::wstring&)>& isFree)
{
    const std::wstring base = OCResString::TextOr(6521, L"new folder");
    std::wstring name = base;
    for (int i = 1; i <= 999; ++i) {
        if (isFree(name))
            return name;
        name = base + L" (" + std::to_wstring(i) + L")";
    }
    return name;
}
