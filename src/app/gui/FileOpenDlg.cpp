#include "app/gui/FileOpenDlg.h"

#include "app/dialogs/DocPreviewGetter.h"
#include "app/preview/PdfThumbnail.h"
#include "app/preview/PreviewPixels.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/system/OCRegistry.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filectrl.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/mstream.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace {

constexpr int kPreviewSide = 200;

std::wstring DialogText(unsigned id)
{
    return OCResString(id).AsCString();
}

wxBitmap ToBitmap(const PreviewPixels& pixels)
{
    wxImage image(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const uint32_t p = pixels.pixels[static_cast<size_t>(y) * static_cast<size_t>(pixels.width) + static_cast<size_t>(x)];
            image.SetRGB(x, y, static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8), static_cast<unsigned char>(p));
        }
    const double scale = std::min(1.0, static_cast<double>(kPreviewSide) / std::max(pixels.width, pixels.height));
    if (scale < 1.0)
        image.Rescale(std::max(1, static_cast<int>(pixels.width * scale)), std::max(1, static_cast<int>(pixels.height * scale)),
                      wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

} // namespace

FileOpenDlg::FileOpenDlg(wxWindow* parent, const std::vector<FileNameFilter>& filters, bool templateOption, bool multiple,
                         OCRegistry* settings)
    : wxDialog(parent, wxID_ANY, "Open", wxDefaultPosition, wxSize(820, 520), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_filters(filters),
      m_settings(settings),
      m_folders(OCAppUserFile::Instance().GetUserFolderName(DialogText(4036), true), settings)
{
    SetName("FileOpenDlg");
    // Package previews are JPEG pictures; the worker only reads them.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxImage::AddHandler(new wxJPEGHandler);
    wxString wildcard;
    for (size_t i = 0; i < filters.size(); ++i)
        wildcard += (i ? "|" : "") + wxString(filters[i].text) + "|" + wxString(filters[i].pattern);
    const wxString folder = settings ? wxString(settings->GetString(L"", L"File Load Location")) : wxString();
    m_files = new wxFileCtrl(this, wxID_ANY, folder, wxEmptyString, wildcard,
                             wxFC_OPEN | (multiple ? wxFC_MULTIPLE : 0), wxDefaultPosition, wxSize(560, 420));
    if (settings) {
        const int index = settings->GetInt(L"", L"File Open Filter", 0);
        if (index >= 0 && static_cast<size_t>(index) < filters.size())
            m_files->SetFilterIndex(index);
    }

    auto* side = new wxBoxSizer(wxVERTICAL);
    m_picture = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap, wxDefaultPosition, wxSize(kPreviewSide, kPreviewSide));
    m_previewText = new wxStaticText(this, wxID_ANY, wxString(DialogText(2281)));
    side->Add(m_picture, 0, wxALL, 4);
    side->Add(m_previewText, 0, wxALL, 4);
    if (templateOption) {
        m_untitled = new wxCheckBox(this, 13388, wxString(DialogText(4534)));
        side->Add(m_untitled, 0, wxALL, 4);
        m_untitled->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            m_folders.SetOpenAsUntitled(m_untitled->GetValue(), IsTemplateFilter(m_files->GetFilterIndex()));
        });
        m_untitled->Enable(IsTemplateFilter(m_files->GetFilterIndex()));
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_files, 1, wxEXPAND | wxALL, 4);
    row->Add(side, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(row, 1, wxEXPAND);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);

    // The worker's answer is taken on this thread.
    m_getter = std::make_unique<DocPreviewGetter>(
        [](const std::filesystem::path& path, const DocPreviewGetter::CancelToken& token) {
            return MakePreview(path, [&token] { return token.Cancelled(); });
        },
        [this] { CallAfter([this] { OnPreviewReady(); }); });
    m_files->Bind(wxEVT_FILECTRL_SELECTIONCHANGED, [this](wxFileCtrlEvent&) {
        wxArrayString paths;
        m_files->GetPaths(paths);
        Highlight(paths.empty() ? std::filesystem::path() : OCToPath(paths.back().ToStdWstring()));
    });
    m_files->Bind(wxEVT_FILECTRL_FILTERCHANGED, [this](wxFileCtrlEvent&) { OnTypeChange(); });
    m_files->Bind(wxEVT_FILECTRL_FILEACTIVATED, [this](wxFileCtrlEvent&) { OnOk(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

FileOpenDlg::~FileOpenDlg()
{
    // The worker ends before the dialog it reports to.
    m_getter.reset();
}

bool FileOpenDlg::IsTemplateFilter(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_filters.size())
        return false;
    return FileDialogRules::IsTemplateExtension(FileDialogRules::OpenFilterExtension(m_filters[static_cast<size_t>(index)].pattern),
                                                OCResString(25021).AsCString());
}

std::shared_ptr<const PreviewPixels> FileOpenDlg::MakePreview(const std::filesystem::path& path,
                                                              const std::function<bool()>& cancelled)
{
    OCCompressionArchive archive;
    std::string bytes;
    if (!archive.OpenArchive(path))
        return PdfThumbnail::Make(path, PdfThumbnail::kDefaultSide, cancelled);
    if (!archive.Extract(bytes, "preview.jpg") || bytes.empty())
        return nullptr;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_JPEG) || !image.IsOk())
        return nullptr;
    auto pixels = std::make_shared<PreviewPixels>(image.GetWidth(), image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            pixels->pixels[static_cast<size_t>(y) * static_cast<size_t>(image.GetWidth()) + static_cast<size_t>(x)] =
                0xFF000000u | static_cast<uint32_t>(image.GetRed(x, y)) << 16 | static_cast<uint32_t>(image.GetGreen(x, y)) << 8 |
                image.GetBlue(x, y);
    return pixels;
}

void FileOpenDlg::Highlight(const std::filesystem::path& path)
{
    m_previewText->SetLabel(wxString(DialogText(2280)));
    m_getter->Request(path);
}

void FileOpenDlg::OnPreviewReady()
{
    const std::shared_ptr<const PreviewPixels> preview = m_getter->TakePreview();
    m_picture->SetBitmap(preview ? ToBitmap(*preview) : wxNullBitmap);
    m_previewText->SetLabel(preview ? wxString() : wxString(DialogText(2281)));
    Layout();
}

wxString FileOpenDlg::GetPreviewText() const
{
    return m_previewText->GetLabel();
}

void FileOpenDlg::OnTypeChange()
{
    const bool toTemplate = IsTemplateFilter(m_files->GetFilterIndex());
    const std::filesystem::path target = m_folders.OnTypeChange(toTemplate, OCToPath(m_files->GetDirectory().ToStdWstring()));
    if (!target.empty())
        m_files->SetDirectory(wxString(target.wstring()));
    if (m_untitled) {
        m_untitled->SetValue(m_folders.GetOpenAsUntitled());
        m_untitled->Enable(toTemplate);
    }
}

void FileOpenDlg::OnOk()
{
    const std::vector<std::filesystem::path> paths = GetPaths();
    if (paths.empty())
        return;
    const int index = m_files->GetFilterIndex();
    m_folders.Remember(paths.front(), index, IsTemplateFilter(index), {});
    EndModal(wxID_OK);
}

std::vector<std::filesystem::path> FileOpenDlg::GetPaths() const
{
    wxArrayString paths;
    m_files->GetPaths(paths);
    std::vector<std::filesystem::path> result;
    for (const wxString& path : paths)
        result.push_back(OCToPath(path.ToStdWstring()));
    return result;
}

bool FileOpenDlg::IsOpenAsUntitled() const
{
    return m_untitled && m_untitled->GetValue() && IsTemplateFilter(m_files->GetFilterIndex());
}
