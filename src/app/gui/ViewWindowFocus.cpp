#include "app/gui/ViewWindowFocus.h"

#include "app/gui/PageFindReplaceDlg.h"
#include "document/core/KendrelDoc.h"

namespace {
// The views of a document are told that the focus moved to one of them.
constexpr int kHintFocusMoved = 74;
} // namespace

void ViewWindowFocus::ShowOwnedDialogs(bool show)
{
    PageFindReplaceDlg* dialog = m_window ? PageFindReplaceDlg::Of(m_window.get()) : nullptr;
    if (!dialog) {
        m_hidden = false;
        return;
    }
    if (!show) {
        m_hidden = m_hidden || dialog->IsShown();
        dialog->Hide();
    } else if (m_hidden) {
        m_hidden = false;
        dialog->Show();
    }
}

void ViewWindowFocus::NotifyFocusGained()
{
    if (m_window && m_document)
        m_document->OnHint(kHintFocusMoved, nullptr);
}
