#include "cmdtargets/gui/WxClipboard.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <memory>

namespace {

wxDataFormat Format(const char* name)
{
    return wxDataFormat(wxString::FromUTF8(name));
}

void AddCustom(wxDataObjectComposite& all, const char* format, const std::string& bytes, bool preferred)
{
    if (bytes.empty())
        return;
    auto data = std::make_unique<wxCustomDataObject>(Format(format));
    data->SetData(bytes.size(), bytes.data());
    all.Add(data.release(), preferred);
}

// Opens the clipboard for the scope of one call.
class OpenClipboard {
public:
    OpenClipboard() : m_open(wxTheClipboard->Open()) {}
    ~OpenClipboard()
    {
        if (m_open)
            wxTheClipboard->Close();
    }
    explicit operator bool() const { return m_open; }

private:
    bool m_open;
};

} // namespace

bool WxClipboard::Put(const ClipboardContent& content)
{
    OpenClipboard open;
    if (!open)
        return false;
    auto all = std::make_unique<wxDataObjectComposite>();
    AddCustom(*all, kObjectFormat, content.objects, true);
    AddCustom(*all, kStyleFormat, content.style, content.objects.empty());
    if (!content.text.empty())
        all->Add(new wxTextDataObject(wxString(content.text)));
    if (!content.png.empty()) {
        wxMemoryInputStream stream(content.png.data(), content.png.size());
        wxImage image;
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxImage::AddHandler(new wxPNGHandler);
        if (image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            all->Add(new wxBitmapDataObject(wxBitmap(image)));
    }
    return wxTheClipboard->SetData(all.release());
}

bool WxClipboard::Has(const char* format)
{
    OpenClipboard open;
    return open && wxTheClipboard->IsSupported(Format(format));
}

std::optional<std::string> WxClipboard::Get(const char* format)
{
    OpenClipboard open;
    if (!open || !wxTheClipboard->IsSupported(Format(format)))
        return std::nullopt;
    wxCustomDataObject data(Format(format));
    if (!wxTheClipboard->GetData(data) || data.GetSize() == 0)
        return std::nullopt;
    return std::string(static_cast<const char*>(data.GetData()), data.GetSize());
}

bool WxClipboard::HasObjects()
{
    return Has(kObjectFormat);
}

std::optional<std::string> WxClipboard::GetObjects()
{
    return Get(kObjectFormat);
}

bool WxClipboard::HasStyle()
{
    return Has(kStyleFormat);
}

std::optional<std::string> WxClipboard::GetStyle()
{
    return Get(kStyleFormat);
}
