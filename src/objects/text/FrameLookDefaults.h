#pragma once
// The look that text frames and tables keep as their kind's defaults: brush
// and pen fills, their transparencies and the line style, each under the
// kind's key prefix ("DefaultFrame", "DefaultHtmlFrame").
#include <string>

class DrawObject;
class OCAttributesMgr;

namespace FrameLookDefaults {

void Store(const DrawObject& object, const std::wstring& prefix, OCAttributesMgr& settings);
// What the settings hold; the pen fill only when a line is drawn.
void Apply(DrawObject& object, const std::wstring& prefix, const OCAttributesMgr& settings);

} // namespace FrameLookDefaults
