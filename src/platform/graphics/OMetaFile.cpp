#include "platform/graphics/OMetaFile.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CMetaRecordRC.h"
#include "platform/graphics/GDIPersist.h"

#include <algorithm>

namespace OrvelGDI {

namespace {

constexpr std::string_view kSignature = "VTOMETA1";

// Gathers every colour a fill uses, as pairs onto themselves.
class ColourCollector : public CColourVisitor {
public:
    explicit ColourCollector(CColourMapper& mapper) : m_mapper(mapper) {}
    void VisitColour(std::unique_ptr<CColour>& colour) override
    {
        if (!colour)
            return;
        for (size_t i = 0; i < m_mapper.GetCount(); ++i)
            if (m_mapper.GetFrom(i).GetRGB() == colour->GetRGB())
                return;
        m_mapper.Add(*colour, *colour);
    }

private:
    CColourMapper& m_mapper;
};

void Collect(const CFill* fill, CColourMapper& mapper)
{
    if (!fill)
        return;
    ColourCollector collector(mapper);
    fill->Clone()->Accept(collector);
}

} // namespace

void OMetaFile::SetFromRecording(const CVectorRC& rc)
{
    m_items.clear();
    SetPostScript({}, {});
    // A picture recorded with its PostScript passed through carries that on.
    if (const auto* recorder = dynamic_cast<const CMetaRecordRC*>(&rc)) {
        for (const CMetaRecordRC::PostScript& piece : recorder->GetPostScript())
            if (!piece.data.empty()) {
                SetPostScript(piece.data, piece.boundingBox);
                break;
            }
    }
    for (const Item& r : rc.GetRecords()) {
        Item copy;
        copy.curve = r.curve;
        if (r.brush)
            copy.brush = std::make_unique<CGDIBrush>(*r.brush);
        if (r.pen)
            copy.pen = std::make_unique<CGDIPen>(*r.pen);
        m_items.push_back(std::move(copy));
    }
}

CRect OMetaFile::GetBBox() const
{
    CRect box;
    bool first = true;
    for (const Item& item : m_items) {
        const CRect b = item.curve.GetBBox();
        if (first)
            box = b;
        else
            box = CRect(std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
                        std::max(box.bottom, b.bottom));
        first = false;
    }
    return box;
}

bool OMetaFile::Play(CRenderContext& rc, const O2DDblRect& rect) const
{
    if (IsEmpty())
        return false;
    const CRect box = GetBBox();
    const double sx = box.Width() ? rect.Width() / box.Width() : 1, sy = box.Height() ? rect.Height() / box.Height() : 1;
    rc.PushWorldTransform(O2DLtGeneral(sx, 0, rect.left - box.left * sx, 0, sy, rect.top - box.top * sy));
    const CGDIBrush none{CFillNone()};
    for (const Item& item : m_items) {
        rc.PushBrush(item.brush ? *item.brush : none);
        rc.PushPen(item.pen ? *item.pen : CGDIPen::GetNull());
        rc.PolyCurve(item.curve);
        rc.PopPen();
        rc.PopBrush();
    }
    rc.PopWorldTransform();
    return true;
}

void OMetaFile::FillMap(CColourMapper& mapper) const
{
    for (const Item& item : m_items) {
        if (item.brush)
            Collect(&item.brush->GetFill(), mapper);
        if (item.pen)
            Collect(&item.pen->GetPaint().GetFill(), mapper);
    }
}

void OMetaFile::RemapColours(CColourVisitor& visitor)
{
    for (Item& item : m_items) {
        if (item.brush) {
            std::unique_ptr<CFill> fill = item.brush->GetFill().Clone();
            fill->Accept(visitor);
            item.brush = std::make_unique<CGDIBrush>(*fill, item.brush->GetTransparency());
        }
        if (item.pen) {
            std::unique_ptr<CFill> fill = item.pen->GetPaint().GetFill().Clone();
            fill->Accept(visitor);
            item.pen = std::make_unique<CGDIPen>(*fill, item.pen->GetPaint().GetTransparency(), item.pen->GetLineStyle());
        }
    }
}

bool OMetaFile::IsOMetaFile(std::string_view bytes)
{
    return bytes.substr(0, kSignature.size()) == kSignature;
}

void OMetaFile::SetPostScript(std::string postScript, const O2DDblRect& boundingBox)
{
    m_postScript = std::move(postScript);
    m_postScriptBBox = m_postScript.empty() ? O2DDblRect() : boundingBox;
    m_postScriptOffset = 0;
}

std::string OMetaFile::Save() const
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar.WriteCount(m_items.size());
        for (const Item& item : m_items) {
            O2DPolyCurve curve = item.curve; // Serialize serves both directions, so it is not const
            curve.Serialize(ar);
            ar << (item.brush ? &item.brush->GetFill() : nullptr)
               << (item.brush ? item.brush->GetTransparency() : nullptr)
               << (item.pen ? &item.pen->GetPaint().GetFill() : nullptr)
               << (item.pen ? item.pen->GetPaint().GetTransparency() : nullptr)
               << (item.pen ? &item.pen->GetLineStyle() : nullptr);
        }
        // Schema 1: the PostScript's box and length; its bytes follow the record.
        ar << m_postScriptBBox.left << m_postScriptBBox.top << m_postScriptBBox.right << m_postScriptBBox.bottom
           << uint64_t(m_postScript.size());
        ar.Close();
    }
    std::string out = std::string(kSignature) + file.GetData();
    m_postScriptOffset = m_postScript.empty() ? 0 : out.size();
    out += m_postScript;
    return out;
}

bool OMetaFile::Load(std::string_view bytes)
{
    m_items.clear();
    SetPostScript({}, {});
    if (!IsOMetaFile(bytes))
        return false;
    std::vector<Item> items;
    O2DDblRect box;
    uint64_t postScriptLength = 0;
    try {
        CMemFile file{std::string(bytes.substr(kSignature.size()))};
        CArchive ar(&file, CArchive::load);
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        if (schema < 0 || schema > 1)
            return false;
        const uint64_t count = ar.ReadCount(16);
        for (uint64_t i = 0; i < count; ++i) {
            Item item;
            item.curve.Serialize(ar);
            CFill *fill = nullptr, *transparency = nullptr, *penFill = nullptr, *penTransparency = nullptr;
            CLineStyle* style = nullptr;
            ar >> fill >> transparency >> penFill >> penTransparency >> style;
            std::unique_ptr<CFill> f(fill), t(transparency), pf(penFill), pt(penTransparency);
            std::unique_ptr<CLineStyle> s(style);
            if (f)
                item.brush = std::make_unique<CGDIBrush>(*f, t.get());
            if (pf && s)
                item.pen = std::make_unique<CGDIPen>(*pf, pt.get(), *s);
            items.push_back(std::move(item));
        }
        if (schema >= 1) {
            ar >> box.left >> box.top >> box.right >> box.bottom >> postScriptLength;
            // The PostScript closes the file: exactly what follows the record.
            if (postScriptLength != ar.GetRemaining())
                return false;
        }
    } catch (const CArchiveException&) {
        return false;
    }
    m_items = std::move(items);
    if (postScriptLength != 0) {
        SetPostScript(std::string(bytes.substr(bytes.size() - postScriptLength)), box);
        m_postScriptOffset = bytes.size() - postScriptLength;
    }
    return true;
}

} // namespace OrvelGDI
