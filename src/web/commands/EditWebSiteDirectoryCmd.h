#pragma once
// Edits of the published site's folder tree: add, delete, rename or move a
// folder, choose the folder for generated files or for scripts, and hide a
// folder from search engines. A rename or a move rewrites every file
// reference under the folder's old path. A folder out of the tree (added
// then undone, or deleted) belongs to the command.
#include "commands/DocumentCmd.h"

#include <memory>
#include <string>

class CObject;
class KendrelDoc;
class TreeConnection;
class WebSiteDirectory;

class EditWebSiteDirectoryCmd : public DocumentCmd {
public:
    enum Kind : int { kNone = 0, kAdd, kDelete, kRename, kMove, kGenerated, kScripts, kToggleRobots };

    explicit EditWebSiteDirectoryCmd(KendrelDoc* document);
    ~EditWebSiteDirectoryCmd() override;

    // Each setter refuses (returns false, and the command stays without a
    // kind, doing nothing) what would spoil the tree or the published
    // files: a name unsafe on disk or taken by a sibling, the root deleted,
    // renamed or moved, a folder moved into itself.
    bool SetAddFolder(WebSiteDirectory* parent, const std::wstring& name);
    bool SetDeleteFolder(WebSiteDirectory* folder);
    bool SetRenameFolder(WebSiteDirectory* folder, const std::wstring& name);
    bool SetMoveFolder(WebSiteDirectory* folder, WebSiteDirectory* destination);
    bool SetGeneratedFolder(WebSiteDirectory* folder);
    bool SetScriptsFolder(WebSiteDirectory* folder);
    bool SetToggleRobots(WebSiteDirectory* folder);

    int GetKind() const { return m_kind; }
    // The folder made by an addition (null before its first run).
    WebSiteDirectory* GetFolder() const { return m_folder; }

    std::wstring GetDescription(int) const override;
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    bool Set(int kind, WebSiteDirectory* folder, WebSiteDirectory* second, const std::wstring& text);
    void Run(bool takeOut);
    void TakeOut();
    void PutBack();
    void Rename();
    void Move();
    void ExchangeKeyedFolder();
    void Repath(const std::wstring& oldPath, const std::wstring& newPath);

    KendrelDoc* m_document; // not owned
    std::wstring m_text;
    WebSiteDirectory* m_folder = nullptr; // owned while out of the tree
    WebSiteDirectory* m_second = nullptr; // the parent or the destination; not owned
    int m_kind = kNone;
    std::unique_ptr<TreeConnection> m_place; // where the folder goes back to
    std::shared_ptr<CObject> m_keyed;        // the generated or scripts folder not in use
};
