#include "cmdtargets/gui/WxClipboard.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <memory>

namespace {

wxDataFormat ObjectFormat()
{
    return wxDataFormat(wxString::FromUTF8(IClipboard::kObjectFormat));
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
    if (!content.objects.empty()) {
        auto objects = std::make_unique<wxCustomDataObject>(ObjectFormat());
        objects->SetData(content.objects.size(), content.objects.data());
        all->Add(objects.release(), true);
    }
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

bool WxClipboard::HasObjects()
{
    OpenClipboard open;
    return open && wxTheClipboard->IsSupported(ObjectFormat());
}

std::optional<std::string> WxClipboard::GetObjects()
{
    OpenClipboard open;
    if (!open || !wxTheClipboard->IsSupported(ObjectFormat()))
        return std::nullopt;
    wxCustomDataObject objects(ObjectFormat());
    if (!wxTheClipboard->GetData(objects) || objects.GetSize() == 0)
        return std::nullopt;
    return std::string(static_cast<const char*>(objects.GetData()), objects.GetSize());
}
