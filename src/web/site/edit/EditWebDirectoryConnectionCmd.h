#pragma once
// Moves one published file to another folder of the site by changing the
// saved path of its folder connection. Do, undo and redo are one exchange
// of the held path with the connection's.
#include "commands/DocumentCmd.h"

#include <string>

class WebSiteDirectoryConnection;

class EditWebDirectoryConnectionCmd : public DocumentCmd {
public:
    // `path` is stored as given ("" the root, "a/b/").
    EditWebDirectoryConnectionCmd(WebSiteDirectoryConnection* connection, std::wstring path)
        : m_connection(connection), m_path(std::move(path))
    {
    }

    std::wstring GetDescription(int) const override;
    void Do() override { Exchange(); }
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    WebSiteDirectoryConnection* m_connection; // not owned
    std::wstring m_path;
};
