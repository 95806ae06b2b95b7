#include "app/gui/AboutDlg.h"

#include "app/WindowPlacement.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCResString.h"

#include <wx/app.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/image.h>

#include <system_error>

namespace {
// The size of the picture the about box was drawn for.
constexpr int kWidth = 500;
constexpr int kHeight = 380;
// The band the product line is painted in.
constexpr int kLineTop = 348;
constexpr int kLineBottom = 364;
} // namespace

AboutDlg::AboutDlg(wxWindow* parent) : AboutDlg(parent, wxBORDER_SIMPLE | wxSTAY_ON_TOP)
{
}

AboutDlg::AboutDlg(wxWindow* parent, long style)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, style), m_picture(LoadPicture())
{
    SetName("AboutBox");
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(m_picture.GetSize());
    SetPosition(PlaceCentred(GetSize()));
    Bind(wxEVT_PAINT, &AboutDlg::OnPaint, this);
    // Enter, Escape or a click close the box.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        if (IsModal())
            EndModal(wxID_OK);
    });
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (IsModal() && (event.GetKeyCode() == WXK_ESCAPE || event.GetKeyCode() == WXK_RETURN))
            EndModal(wxID_OK);
        else
            event.Skip();
    });
}

wxBitmap AboutDlg::LoadPicture()
{
    const auto file = OCAppPaths::GetDataFolder() / "bitmaps" / "AboutBox.png";
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        wxImage image;
        if (image.LoadFile(wxString(file.wstring()), wxBITMAP_TYPE_PNG) && image.IsOk())
            return wxBitmap(image);
    }
    wxImage plain(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            plain.SetRGB(x, y, static_cast<unsigned char>(20 + y / 8), static_cast<unsigned char>(40 + y / 6),
                         static_cast<unsigned char>(80 + y / 4));
    return wxBitmap(plain);
}

wxString AboutDlg::ProductLine()
{
    return wxString(OCResString(1045).AsCString());
}

wxPoint AboutDlg::PlaceCentred(const wxSize& size)
{
    int display = wxNOT_FOUND;
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; main && main->IsShown())
        display = wxDisplay::GetFromWindow(main);
    if (display == wxNOT_FOUND) {
        WindowPlacementRecord placement;
        if (WindowPlacement(L"MainWindow").Restore(placement, [](int32_t, int32_t, int32_t, int32_t) { return true; }))
            display = wxDisplay::GetFromPoint(wxPoint((placement.left + placement.right) / 2, (placement.top + placement.bottom) / 2));
    }
    if (display == wxNOT_FOUND || display >= static_cast<int>(wxDisplay::GetCount()))
        display = 0;
    const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetGeometry();
    return wxPoint(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
}

void AboutDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.DrawBitmap(m_picture, 0, 0);
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(wxColour(224, 224, 224));
    const wxRect band(0, kLineTop, m_picture.GetWidth(), kLineBottom - kLineTop);
    dc.DrawLabel(ProductLine(), band, wxALIGN_CENTRE);
}
