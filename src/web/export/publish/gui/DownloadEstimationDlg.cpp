#include "web/export/publish/gui/DownloadEstimationDlg.h"

#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/engine/PageSizeEstimate.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

std::wstring Grouped(uint64_t value)
{
    std::wstring digits = std::to_wstring(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), L",");
    return digits;
}

} // namespace

DownloadEstimationDlg::DownloadEstimationDlg(wxWindow* parent, const std::wstring& pageName, uint64_t totalBytes,
                                             int fileCount)
    : wxDialog(parent, wxID_ANY, L"Download Time Estimation")
{
    auto* grid = new wxFlexGridSizer(2, 6, 16);
    auto row = [this, grid](const wchar_t* label, const std::wstring& value) {
        grid->Add(new wxStaticText(this, wxID_ANY, label));
        auto* text = new wxStaticText(this, wxID_ANY, value);
        grid->Add(text);
        return text;
    };
    row(L"Page:", pageName);
    m_files = row(L"Number of files:", std::to_wstring(fileCount));
    m_size = row(L"Total size:", Grouped(totalBytes) + L" bytes");
    const DownloadTimes times = EstimateDownloadTimes(fileCount, totalBytes);
    const uint64_t seconds[kSpeedCount] = {times.modem, times.mobile, times.mbit1,
                                           times.mbit2, times.mbit4,  times.mbit8};
    const wchar_t* const labels[kSpeedCount] = {L"56K modem:", L"160Kb/s 3G mobile:", L"1Mb/s:",
                                                L"2Mb/s:",     L"4Mb/s:",             L"8Mb/s:"};
    for (int i = 0; i < kSpeedCount; ++i)
        m_times[i] = row(labels[i], FormatDownloadTime(seconds[i]));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxALL, 12);
    column->Add(new wxButton(this, wxID_CANCEL, L"Close"), 0, wxALIGN_RIGHT | wxALL, 12);
    SetSizerAndFit(column);
    SetEscapeId(wxID_CANCEL);
}

std::wstring DownloadEstimationDlg::GetSizeText() const
{
    return m_size->GetLabel().ToStdWstring();
}

std::wstring DownloadEstimationDlg::GetFilesText() const
{
    return m_files->GetLabel().ToStdWstring();
}

std::wstring DownloadEstimationDlg::GetTimeText(Speed speed) const
{
    return speed >= 0 && speed < kSpeedCount ? m_times[speed]->GetLabel().ToStdWstring() : std::wstring();
}

bool ShowDownloadEstimate(KendrelDoc* document, const WebTree* item, wxWindow* parent,
                          const std::function<void(DownloadEstimationDlg&)>& run)
{
    if (!document || !item)
        return false;
    std::wstring name;
    PageSizeEstimate estimate;
    if (!EstimateSiteItemDownload(document, MakeDocumentExportSettings(*document), item, name, estimate))
        return false;
    DownloadEstimationDlg dialog(parent, name, estimate.bytes, estimate.files);
    if (run)
        run(dialog);
    else
        dialog.ShowModal();
    return true;
}
