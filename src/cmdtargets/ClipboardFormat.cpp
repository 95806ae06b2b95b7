#include "cmdtargets/ClipboardFormat.h"

#include "attributes/ObStyle.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/Link.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>

namespace ClipboardFormat {

namespace {

constexpr char kTag[] = "VTOBJ1";
constexpr size_t kTagLength = sizeof(kTag) - 1;
constexpr char kStyleTag[] = "VTSTY1";
constexpr size_t kStyleTagLength = sizeof(kStyleTag) - 1;
// A bound on what a paste may claim before anything is read.
constexpr uint32_t kMaxObjects = 100000;
constexpr double kUnitsPerPixel = 750.0;
constexpr int kMaxPictureSide = 4096;

void CollectText(const DrawObject* object, std::wstring& out)
{
    std::wstring text = object->GetText();
    if (!text.empty()) {
        if (!out.empty())
            out += L'\n';
        out += text;
    }
    for (Tree* c = object->GetFirstChild(); c; c = c->GetNextSibling())
        if (const DrawObject* child = DrawObject::AsDrawObject(c))
            CollectText(child, out);
}

// Every draw object of the copied trees, parents before children: a link
// names its two ends by their places in this order.
void Flatten(DrawObject* object, std::vector<DrawObject*>& out)
{
    out.push_back(object);
    for (Tree* c = object->GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* child = DrawObject::AsDrawObject(c))
            Flatten(child, out);
}

// Links between copied objects, each end's own record; links to objects
// left out of the copy are not kept.
void WriteLinks(CArchive& ar, const std::vector<DrawObject*>& all)
{
    std::map<const DrawObject*, uint32_t> place;
    for (uint32_t i = 0; i < all.size(); ++i)
        place[all[i]] = i;
    std::vector<std::pair<uint32_t, const Link*>> kept;
    for (uint32_t i = 0; i < all.size(); ++i)
        for (int l = 0; l < all[i]->GetLinkCount(); ++l)
            if (const Link* link = all[i]->GetLink(l); place.contains(link->GetToObject()))
                kept.emplace_back(i, link);
    ar << static_cast<uint32_t>(kept.size());
    for (const auto& [from, link] : kept) {
        ar << from << link->GetFromPort() << place[link->GetToObject()] << link->GetToPort();
        ar << static_cast<int32_t>(link->GetPosition().x) << static_cast<int32_t>(link->GetPosition().y);
    }
}

void ReadLinks(CArchive& ar, const std::vector<DrawObject*>& all)
{
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxObjects * 4)
        throw std::runtime_error("link count");
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t from = 0, to = 0;
        int32_t fromPort = 0, toPort = 0, x = 0, y = 0;
        ar >> from >> fromPort >> to >> toPort >> x >> y;
        if (from >= all.size() || to >= all.size() || from == to)
            throw std::runtime_error("link end");
        all[from]->AddLink(std::make_unique<Link>(all[from], fromPort, all[to], toPort, CPoint(x, y)));
    }
}

cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::string EncodeObjects(const Selection& selection)
{
    if (selection.IsEmpty())
        return {};
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar << static_cast<uint32_t>(selection.GetCount());
    std::vector<DrawObject*> all;
    for (const Selection::Entry& e : selection.GetEntries()) {
        ar.WriteObject(e.object);
        Flatten(e.object, all);
    }
    WriteLinks(ar, all);
    ar.Close();
    return std::string(kTag, kTagLength) + file.Detach();
}

std::vector<std::unique_ptr<DrawObject>> DecodeObjects(const std::string& bytes)
{
    std::vector<std::unique_ptr<DrawObject>> objects;
    if (bytes.size() <= kTagLength || bytes.compare(0, kTagLength, kTag) != 0)
        return objects;
    try {
        CMemFile file(bytes.substr(kTagLength));
        CArchive ar(&file, CArchive::load);
        uint32_t count = 0;
        ar >> count;
        if (count > kMaxObjects)
            return {};
        for (uint32_t i = 0; i < count; ++i) {
            CObject* read = ar.ReadObject(RUNTIME_CLASS(DrawObject));
            if (!read)
                return {};
            objects.emplace_back(static_cast<DrawObject*>(read));
        }
        std::vector<DrawObject*> all;
        for (const std::unique_ptr<DrawObject>& object : objects)
            Flatten(object.get(), all);
        ReadLinks(ar, all);
    } catch (const std::exception&) {
        // Another program's data, or a damaged copy: nothing to paste.
        return {};
    }
    return objects;
}

std::wstring PlainText(const Selection& selection)
{
    std::wstring text;
    for (const Selection::Entry& e : selection.GetEntries())
        CollectText(e.object, text);
    return text;
}

std::string Png(const Selection& selection)
{
    DrawObject* first = selection.GetObjectAt(0);
    Spread* spread = first ? DynamicDowncast<Spread>(first->GetSpread()) : nullptr;
    if (!spread)
        return {};
    const CRect bounds = selection.GetBoundingRect(spread);
    const int width = static_cast<int>(std::ceil(bounds.Width() / kUnitsPerPixel));
    const int height = static_cast<int>(std::ceil(bounds.Height() / kUnitsPerPixel));
    if (width <= 0 || height <= 0)
        return {};
    // Large selections are drawn smaller rather than refused.
    const double fit = std::min(1.0, static_cast<double>(kMaxPictureSide) / std::max(width, height));
    const int w = std::max(1, static_cast<int>(width * fit));
    const int h = std::max(1, static_cast<int>(height * fit));
    std::string png;
    try {
        OrvelGDI::CAlphaBitmapRC rc(w, h);
        rc.SetViewTransform(O2DLtTranslate(-bounds.left, -bounds.top) * O2DLtScale(fit / kUnitsPerPixel));
        selection.RenderObjects(rc, spread);
        rc.Flush();
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            const_cast<unsigned char*>(rc.GetBits()), CAIRO_FORMAT_ARGB32, w, h, rc.GetStride());
        cairo_surface_write_to_png_stream(surface, AppendBytes, &png);
        cairo_surface_destroy(surface);
    } catch (const std::exception&) {
        return {};
    }
    return png;
}

std::string EncodeStyle(const ObStyle& style)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&style);
    ar.Close();
    return std::string(kStyleTag, kStyleTagLength) + file.Detach();
}

Kernel::CPtr<ObStyle> DecodeStyle(const std::string& bytes)
{
    if (bytes.size() <= kStyleTagLength || bytes.compare(0, kStyleTagLength, kStyleTag) != 0)
        return nullptr;
    try {
        CMemFile file(bytes.substr(kStyleTagLength));
        CArchive ar(&file, CArchive::load);
        CObject* read = ar.ReadObject(RUNTIME_CLASS(ObStyle));
        return Kernel::CPtr<ObStyle>(static_cast<ObStyle*>(read));
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace ClipboardFormat
