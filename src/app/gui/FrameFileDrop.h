#pragma once
// Files dropped on the main window outside a page view open as documents,
// one after another; a drop on a page view places them in its page instead.
#include <wx/dnd.h>

#include <filesystem>
#include <functional>

class FrameFileDrop : public wxFileDropTarget {
public:
    // Opens one file; false when it did not open.
    using Open = std::function<bool(const std::filesystem::path&)>;

    explicit FrameFileDrop(Open open) : m_open(std::move(open)) {}
    // True when at least one file opened.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

private:
    Open m_open;
};
