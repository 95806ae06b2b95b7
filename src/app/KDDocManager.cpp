#include "app/KDDocManager.h"

#include "app/MultiDocTemplate.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

#include <system_error>

namespace {

std::wstring Res(unsigned id)
{
    return OCResString(id).AsCString(true);
}

std::wstring Bare(std::wstring extension)
{
    while (!extension.empty() && extension.front() == L'.')
        extension.erase(0, 1);
    return extension;
}

} // namespace

KDDocManager::KDDocManager(MultiDocTemplate& docTemplate, Hooks hooks) : m_template(docTemplate), m_hooks(std::move(hooks))
{
}

std::vector<FileNameFilter> KDDocManager::OpenFilters(bool wizardMode)
{
    std::vector<FileNameFilter> filters;
    auto add = [&filters](const std::wstring& text, const std::wstring& extension) {
        const std::wstring pattern = L"*." + Bare(extension);
        filters.push_back({text + L" (" + pattern + L")", pattern});
    };
    add(Res(2753), Res(25026));
    add(Res(2755), Res(25021));
    if (!Res(2754).empty())
        add(Res(2754), Res(25016));
    if (wizardMode)
        filters.push_back({L"Zip Archive (*.zip)", L"*.zip"});
    return filters;
}

std::filesystem::path KDDocManager::CleanPath(const std::wstring& path)
{
    std::wstring text = path;
    if (!text.empty() && text.front() == L'"')
        text.erase(0, 1);
    const size_t quote = text.rfind(L'"');
    if (quote != std::wstring::npos)
        text.erase(quote);
    if (text.empty())
        return {};
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(OCToPath(text), ec);
    return ec ? std::filesystem::path() : full.lexically_normal();
}

KendrelDoc* KDDocManager::OpenDocumentFile(const std::wstring& path)
{
    if (m_hooks.studioActive && m_hooks.studioActive())
        return nullptr;
    const std::filesystem::path clean = CleanPath(path);
    if (clean.empty())
        return nullptr;
    KendrelDoc* open = m_template.FindDocumentByPath(clean);
    if (!open || m_openAnew) {
        KendrelDoc* document = m_template.OpenDocumentFileEx(clean);
        if (document && m_hooks.opened)
            m_hooks.opened(*document);
        return document;
    }
    if (open->IsModified() && DocumentPrompt().AskYesNo(Res(5250))) {
        if (m_hooks.beforeReload)
            m_hooks.beforeReload(*open);
        m_template.RevertDocument(*open);
    }
    if (m_hooks.activate)
        m_hooks.activate(*open);
    return open;
}
