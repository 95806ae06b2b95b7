#include "app/gui/FrameFileDrop.h"

#include "platform/common/OCStringConv.h"

bool FrameFileDrop::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names)
{
    bool opened = false;
    for (const wxString& name : names)
        opened = m_open(OCToPath(name.ToStdWstring())) || opened;
    return opened;
}
