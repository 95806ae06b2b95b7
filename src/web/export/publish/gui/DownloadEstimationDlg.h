#pragma once
// "Download Time Estimation": how much one page downloads (its files and
// their size) and how long that takes on six connection speeds.
#include <wx/dialog.h>

#include <cstdint>
#include <functional>
#include <string>

class KendrelDoc;
class WebTree;
class wxStaticText;

class DownloadEstimationDlg : public wxDialog {
public:
    enum Speed { kModem, kMobile, kMbit1, kMbit2, kMbit4, kMbit8, kSpeedCount };

    DownloadEstimationDlg(wxWindow* parent, const std::wstring& pageName, uint64_t totalBytes, int fileCount);

    std::wstring GetSizeText() const;
    std::wstring GetFilesText() const;
    std::wstring GetTimeText(Speed speed) const;

private:
    wxStaticText* m_size = nullptr;
    wxStaticText* m_files = nullptr;
    wxStaticText* m_times[kSpeedCount] = {};
};

// Estimates what the site item (a page of the site tree) downloads and
// shows the dialog (modally unless `run` shows it otherwise); false without
// a document or item, or when the estimate fails.
bool ShowDownloadEstimate(KendrelDoc* document, const WebTree* item, wxWindow* parent,
                          const std::function<void(DownloadEstimationDlg&)>& run = {});
