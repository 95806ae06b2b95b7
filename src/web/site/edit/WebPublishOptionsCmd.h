#pragma once
// The document's publishing choices as one undoable step: the folder last
// published to, the FTP account last used and whether the document is
// backed up on publishing. Only the values set are exchanged with the
// document's on do, undo and redo.
#include "commands/ExchangeCmd.h"

#include <string>

class KendrelDoc;

class WebPublishOptionsCmd : public ExchangeCmd {
public:
    enum Group : unsigned { kFolder = 1, kFtpAccount = 2, kBackup = 4 };

    explicit WebPublishOptionsCmd(KendrelDoc* document) : m_document(document) {}
    std::wstring GetDescription(int) const override { return L"Set web publishing options"; }

    void SetLastPublishFolder(const std::wstring& folder);
    void SetLastFtpAccount(const std::wstring& account);
    void SetBackupDocument(bool backup);

protected:
    void Exchange() override;

private:
    KendrelDoc* m_document; // not owned
    unsigned m_groups = 0;
    std::wstring m_folder;
    std::wstring m_account;
    bool m_backup = false;
};
