#include "platform/graphics/CMetaDirectOutput.h"

#include "platform/graphics/CRenderContext.h"

namespace OrvelGDI {

namespace {

CMetaDirectOutput* DirectOutputOf(CRenderContext& rc)
{
    return rc.GetRCFlag(kRCDirectOutput) ? dynamic_cast<CMetaDirectOutput*>(&rc) : nullptr;
}

} // namespace

bool CMetaDirectOutput::SendData(CRenderContext& rc, std::string_view postScript, const O2DDblRect& rect,
                                 const O2DDblRect& boundingBox)
{
    CMetaDirectOutput* output = DirectOutputOf(rc);
    return output && !postScript.empty() && output->OutputDataDirect(postScript, rect, boundingBox);
}

bool CMetaDirectOutput::SendFile(CRenderContext& rc, const std::filesystem::path& file, uint64_t offset,
                                 uint64_t length, const O2DDblRect& rect, const O2DDblRect& boundingBox)
{
    CMetaDirectOutput* output = DirectOutputOf(rc);
    return output && length != 0 && output->OutputFileDirect(file, offset, length, rect, boundingBox);
}

} // namespace OrvelGDI
