#include "platform/graphics/CMetaRecordRC.h"

namespace OrvelGDI {

CMetaRecordRC::CMetaRecordRC()
{
    SetRCFlag(kRCDirectOutput);
}

O2DDblRect CMetaRecordRC::ToDevice(const O2DDblRect& rect) const
{
    O2DDblRect r = rect;
    LPtoDP(r);
    return r;
}

bool CMetaRecordRC::OutputDataDirect(std::string_view postScript, const O2DDblRect& rect,
                                     const O2DDblRect& boundingBox)
{
    PostScript piece;
    piece.data = std::string(postScript);
    piece.length = postScript.size();
    piece.rect = ToDevice(rect);
    piece.boundingBox = boundingBox;
    m_postScript.push_back(std::move(piece));
    return true;
}

bool CMetaRecordRC::OutputFileDirect(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                     const O2DDblRect& rect, const O2DDblRect& boundingBox)
{
    PostScript piece;
    piece.file = file;
    piece.offset = offset;
    piece.length = length;
    piece.rect = ToDevice(rect);
    piece.boundingBox = boundingBox;
    m_postScript.push_back(std::move(piece));
    return true;
}

} // namespace OrvelGDI
