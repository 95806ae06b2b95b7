#pragma once
// The defaults the curve and shaped frames share: brush, pen transparency,
// columns and margins under the rectangular frame's keys, pen, line,
// fill rule, auto-fit and alignment under the shaped frame's.
class Frame;
class OCAttributesMgr;

namespace ShapedFrameDefaults {

void Store(const Frame& frame, OCAttributesMgr& settings);
void Apply(Frame& frame, const OCAttributesMgr& settings);

} // namespace ShapedFrameDefaults
