#include "web/commands/EditWebSiteDirectoryCmd.h"

#include "attributes/WebSiteDirectoryConnection.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"
#include "platform/common/OCStringConv.h"
#include "web/site/files/WebPaths.h"
#include "web/site/files/WebSiteDirectory.h"
#include "web/site/walk/WebFileDirUpdateVisitor.h"

namespace {

const wchar_t* KeyOf(int kind)
{
    return kind == EditWebSiteDirectoryCmd::kGenerated ? L"WebGeneratedDir" : L"WebScriptsDir";
}

// A name that another child of the parent (ignoring case) already has.
bool NameTaken(const WebSiteDirectory& parent, const std::wstring& name, const WebSiteDirectory* except)
{
    for (Tree* child = parent.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* folder = dynamic_cast<WebSiteDirectory*>(child);
            folder && folder != except && OCAsciiEqualNoCase(folder->GetName(), name))
            return true;
    return false;
}

bool IsWithin(const WebSiteDirectory* folder, const WebSiteDirectory* ancestor)
{
    for (; folder; folder = folder->GetParentDirectory())
        if (folder == ancestor)
            return true;
    return false;
}

} // namespace

EditWebSiteDirectoryCmd::EditWebSiteDirectoryCmd(KendrelDoc* document) : m_document(document) {}

EditWebSiteDirectoryCmd::~EditWebSiteDirectoryCmd()
{
    // Added then undone, or deleted: the folder is out of the tree and ours.
    if (m_place && (m_kind == kAdd || m_kind == kDelete))
        m_place->DeleteObject();
}

bool EditWebSiteDirectoryCmd::Set(int kind, WebSiteDirectory* folder, WebSiteDirectory* second,
                                  const std::wstring& text)
{
    m_kind = kind;
    m_folder = folder;
    m_second = second;
    m_text = text;
    return true;
}

bool EditWebSiteDirectoryCmd::SetAddFolder(WebSiteDirectory* parent, const std::wstring& name)
{
    if (!parent || !IsSafeSiteName(name) || NameTaken(*parent, name, nullptr))
        return false;
    return Set(kAdd, nullptr, parent, name);
}

bool EditWebSiteDirectoryCmd::SetDeleteFolder(WebSiteDirectory* folder)
{
    if (!folder || !folder->GetParentDirectory())
        return false;
    return Set(kDelete, folder, nullptr, {});
}

bool EditWebSiteDirectoryCmd::SetRenameFolder(WebSiteDirectory* folder, const std::wstring& name)
{
    WebSiteDirectory* parent = folder ? folder->GetParentDirectory() : nullptr;
    if (!parent || !IsSafeSiteName(name) || NameTaken(*parent, name, folder))
        return false;
    return Set(kRename, folder, nullptr, name);
}

bool EditWebSiteDirectoryCmd::SetMoveFolder(WebSiteDirectory* folder, WebSiteDirectory* destination)
{
    if (!folder || !destination || !folder->GetParentDirectory() || IsWithin(destination, folder) ||
        NameTaken(*destination, folder->GetName(), folder))
        return false;
    return Set(kMove, folder, destination, {});
}

bool EditWebSiteDirectoryCmd::SetGeneratedFolder(WebSiteDirectory* folder)
{
    return folder && Set(kGenerated, folder, nullptr, {});
}

bool EditWebSiteDirectoryCmd::SetScriptsFolder(WebSiteDirectory* folder)
{
    return folder && Set(kScripts, folder, nullptr, {});
}

bool EditWebSiteDirectoryCmd::SetToggleRobots(WebSiteDirectory* folder)
{
    return folder && Set(kToggleRobots, folder, nullptr, {});
}

std::wstring EditWebSiteDirectoryCmd::GetDescription(int) const
{
    return m_kind == kToggleRobots ? L"Hide Folder From Search Engines" : L"Edit file structure";
}

void EditWebSiteDirectoryCmd::TakeOut()
{
    if (m_folder && !m_place)
        m_place = std::make_unique<TreeConnection>(m_folder, true);
}

void EditWebSiteDirectoryCmd::PutBack()
{
    // Back at its own place among its siblings.
    if (m_place) {
        m_place->Restore();
        m_place.reset();
    }
}

void EditWebSiteDirectoryCmd::Repath(const std::wstring& oldPath, const std::wstring& newPath)
{
    if (!m_document || oldPath == newPath)
        return;
    WebFileDirUpdateVisitor update(m_document, oldPath, newPath);
    update.Run();
    // The generated and scripts folders are references to folders too.
    for (int kind : {kGenerated, kScripts})
        if (auto* folder = dynamic_cast<WebSiteDirectoryConnection*>(m_document->GetKeyedObject(KeyOf(kind)))) {
            const std::wstring& saved = folder->GetSavedPath();
            if (!oldPath.empty() && saved.compare(0, oldPath.size(), oldPath) == 0)
                folder->SetSavedPath(newPath + saved.substr(oldPath.size()));
        }
}

void EditWebSiteDirectoryCmd::Rename()
{
    const std::wstring oldPath = WebSiteDirectory::GetUrlPath(m_folder);
    std::wstring name = m_folder->GetName();
    m_folder->SetName(m_text);
    m_text = std::move(name);
    Repath(oldPath, WebSiteDirectory::GetUrlPath(m_folder));
}

void EditWebSiteDirectoryCmd::Move()
{
    const std::wstring oldPath = WebSiteDirectory::GetUrlPath(m_folder);
    auto here = std::make_unique<TreeConnection>(m_folder, true);
    if (m_place)
        m_place->Restore();
    else
        m_second->AppendChild(m_folder);
    m_place = std::move(here);
    Repath(oldPath, WebSiteDirectory::GetUrlPath(m_folder));
}

void EditWebSiteDirectoryCmd::ExchangeKeyedFolder()
{
    if (m_document)
        m_keyed = m_document->ExchangeKeyedObject(KeyOf(m_kind), std::move(m_keyed));
}

void EditWebSiteDirectoryCmd::Do()
{
    switch (m_kind) {
    case kAdd:
        if (!m_second || m_folder)
            return;
        m_folder = new WebSiteDirectory(WebSiteDirectory::kUser, m_text);
        m_second->AppendChild(m_folder);
        return;
    case kGenerated:
    case kScripts: {
        auto chosen = std::make_shared<WebSiteDirectoryConnection>();
        chosen->SetSavedPath(WebSiteDirectory::GetUrlPath(m_folder));
        m_keyed = std::move(chosen);
        ExchangeKeyedFolder();
        return;
    }
    default:
        Redo();
        return;
    }
}

void EditWebSiteDirectoryCmd::Undo()
{
    Run(m_kind == kAdd);
}

void EditWebSiteDirectoryCmd::Redo()
{
    Run(m_kind == kDelete);
}

void EditWebSiteDirectoryCmd::Run(bool takeOut)
{
    // Apart from the folder coming and going, each run is its own inverse.
    switch (m_kind) {
    case kAdd:
    case kDelete:
        if (takeOut)
            TakeOut();
        else
            PutBack();
        break;
    case kRename:
        Rename();
        break;
    case kMove:
        Move();
        break;
    case kGenerated:
    case kScripts:
        ExchangeKeyedFolder();
        break;
    case kToggleRobots:
        m_folder->SetAddToRobot(!m_folder->GetAddToRobot());
        break;
    default:
        break;
    }
}
