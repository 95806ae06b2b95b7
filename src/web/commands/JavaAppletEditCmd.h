#pragma once
// "Edit Java Applet": gives the selected applet another class file (with its
// output place) or another of its further files. The command holds the
// value that is not in place, so undo and redo are the same exchange.
#include "commands/SelectionCmd.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class FileResource;
class JavaAppletObject;
class ResourceOutputPair;

class JavaAppletEditCmd : public SelectionCmd {
public:
    // One of the further files, by index.
    JavaAppletEditCmd(int fileIndex, FileResource* resource);
    // The class file and where it is published (copied).
    explicit JavaAppletEditCmd(const ResourceOutputPair& classFile);
    ~JavaAppletEditCmd() override;
    const char* GetRuntimeClassName() const { return "JavaAppletEditCmd"; }
    std::wstring GetDescription(int) const override { return L"Edit Java Applet"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Redo(); }
    void Redo() override;

private:
    JavaAppletObject* Applet() const;

    int m_mode;
    std::unique_ptr<ResourceOutputPair> m_pair; // mode 0
    int m_fileIndex = -1;                       // mode 1
    Kernel::CPtr<FileResource> m_file;          // mode 1
};
