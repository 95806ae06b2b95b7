#pragma once
// Changes the address a linked picture is fetched from; undo and redo
// exchange the two addresses. The published page loads the address in the
// visitor's browser, so only web addresses are taken: http and https.
#include "commands/DocumentCmd.h"

class RemotePictureObject;

class EditRemotePictureCmd : public DocumentCmd {
public:
    EditRemotePictureCmd(RemotePictureObject* picture, std::wstring address);
    std::wstring GetDescription(int) const override { return L"Edit Linked Picture"; }
    // An http or https address with a host; callers check before they build.
    static bool IsAllowedAddress(const std::wstring& address);
    // Whether the command will change the picture.
    bool IsValid() const { return m_valid; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    RemotePictureObject* m_picture; // not owned
    std::wstring m_address;
    bool m_valid;
};
