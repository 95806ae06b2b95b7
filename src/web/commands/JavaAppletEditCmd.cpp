#include "web/commands/JavaAppletEditCmd.h"

#include "document/Selection.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/objects/java/JavaAppletObject.h"

namespace {
enum : int { kClassFile = 0, kFurtherFile = 1 };
}

JavaAppletEditCmd::JavaAppletEditCmd(int fileIndex, FileResource* resource)
    : m_mode(kFurtherFile), m_fileIndex(fileIndex), m_file(resource)
{
}

JavaAppletEditCmd::JavaAppletEditCmd(const ResourceOutputPair& classFile)
    : m_mode(kClassFile), m_pair(std::make_unique<ResourceOutputPair>(classFile))
{
}

JavaAppletEditCmd::~JavaAppletEditCmd() = default;

JavaAppletObject* JavaAppletEditCmd::Applet() const
{
    return GetSelection() ? dynamic_cast<JavaAppletObject*>(GetSelection()->GetSingleObject()) : nullptr;
}

void JavaAppletEditCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void JavaAppletEditCmd::Redo()
{
    JavaAppletObject* applet = Applet();
    if (!applet)
        return;
    if (m_mode == kClassFile) {
        const ResourceOutputPair had(applet->GetClassOutput());
        applet->GetClassOutput().Assign(*m_pair);
        m_pair->Assign(had);
        return;
    }
    // The applet keeps no empty slots: a missing file would drop one.
    if (!m_file || m_fileIndex < 0 || m_fileIndex >= static_cast<int>(applet->GetJavaResources().size()))
        return;
    // The applet offers its files as a list: swap the one slot and put the
    // list back in the same order.
    std::vector<Kernel::CPtr<FileResource>> files = applet->GetJavaResources();
    std::swap(files[m_fileIndex], m_file);
    applet->ClearResources();
    for (const Kernel::CPtr<FileResource>& file : files)
        applet->AddJavaResource(file.get());
}
