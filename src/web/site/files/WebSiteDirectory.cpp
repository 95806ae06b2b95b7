#include "web/site/files/WebSiteDirectory.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "web/site/files/WebPaths.h"

VT_IMPLEMENT_SERIAL(WebSiteDirectory, Tree, VERSIONABLE_SCHEMA | 10)

std::unique_ptr<WebSiteDirectory> WebSiteDirectory::MakeDefaultSite()
{
    auto root = std::make_unique<WebSiteDirectory>();
    root->AddDefaultFolders();
    return root;
}

void WebSiteDirectory::AddDefaultFolders()
{
    m_type = kRoot;
    m_name = OCResString::TextOr(6874, L"Root");
    AppendChild(new WebSiteDirectory(kUser, OCResString::TextOr(3148, L"vtimages")));
    AppendChild(new WebSiteDirectory(kUser, OCResString::TextOr(25288, L"vtscripts")));
}

void WebSiteDirectory::OnAttached(KendrelDoc&, const std::wstring& key, bool made)
{
    if (made && key == L"WebRootDir" && !GetFirstChild())
        AddDefaultFolders();
}

WebSiteDirectory* WebSiteDirectory::GetParentDirectory() const
{
    return dynamic_cast<WebSiteDirectory*>(GetParent());
}

WebSiteDirectory* WebSiteDirectory::FindChild(const std::wstring& name) const
{
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* folder = dynamic_cast<WebSiteDirectory*>(child);
        if (folder && OCAsciiEqualNoCase(folder->m_name, name))
            return folder;
    }
    return nullptr;
}

WebSiteDirectory* WebSiteDirectory::FindByPath(const std::wstring& path)
{
    WebSiteDirectory* folder = this;
    size_t start = 0;
    while (folder && start < path.size()) {
        const size_t slash = path.find(L'/', start);
        if (slash == std::wstring::npos)
            return folder->FindChild(path.substr(start));
        folder = folder->FindChild(path.substr(start, slash - start));
        start = slash + 1;
    }
    return folder;
}

std::wstring WebSiteDirectory::GetRelativePath() const
{
    if (m_type == kRoot)
        return {};
    std::wstring path;
    if (const WebSiteDirectory* parent = GetParentDirectory(); parent && parent->m_type != kRoot)
        path = parent->GetRelativePath() + L"\\";
    return path + m_name;
}

std::wstring WebSiteDirectory::GetUrlPath(const WebSiteDirectory* folder)
{
    if (!folder)
        return {};
    std::wstring path = ToForwardSlashes(folder->GetRelativePath());
    EnsureTrailingSlash(path);
    return path;
}

void WebSiteDirectory::CollectRobotFolders(std::vector<std::wstring>& paths) const
{
    for (Tree* child = GetFirstChild(); child; child = child->GetNextSibling()) {
        if (auto* folder = dynamic_cast<WebSiteDirectory*>(child)) {
            if (folder->m_addToRobot)
                paths.push_back(GetUrlPath(folder));
            folder->CollectRobotFolders(paths);
        }
    }
}

void WebSiteDirectory::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    Tree::Serialize(ar);
    OCFF::SerializeAsDWord(ar, m_type);
    OCFF::Serialize(ar, m_name);
    if (schema >= 2)
        OCFF::Serialize(ar, m_addToRobot);
    if (ar.IsLoading()) {
        if (m_type < kRoot || m_type > 3)
            m_type = kUser;
        else if (m_type > kUser)
            m_type = kUser;
        RelinkChildren();
    }
}

bool WebSiteDirectory::GetProperties(IClassProperty* bag) const
{
    GetChildrenProperties(bag);
    WriteEnumProperty(bag, L"Type", static_cast<Type>(m_type), kRoot);
    PropWriteString(bag, L"Name", m_name);
    PropWriteBool(bag, L"AddToRobot", m_addToRobot, false);
    return true;
}

bool WebSiteDirectory::SetProperties(IClassProperty* bag)
{
    if (!LoadChildren(bag, nullptr))
        return false;
    Type type = static_cast<Type>(m_type);
    ReadEnumProperty(bag, L"Type", type, kRoot);
    m_type = type > kUser ? kUser : type;
    PropReadStringOrEmpty(bag, L"Name", m_name);
    PropReadBool(bag, L"AddToRobot", m_addToRobot, false);
    RelinkChildren();
    return true;
}
