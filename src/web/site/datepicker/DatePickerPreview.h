#pragma once
// The painted sample month of the date-picker settings page: a header with
// its two buttons and title, the weekday row, the first fourteen days, day 2
// in the hover look and day 11 in the active look, all in the record's
// colours (a colour the record lacks is drawn in its default).
class WebDatePickerSiteInfo;

namespace OrvelGDI {
class CGDIFont;
class CRenderContext;
}

// The font of the preview's text: the desktop's sans-serif face, bold,
// 12 pixels times `scale` under the context's transform.
OrvelGDI::CGDIFont CreatePreviewFont(const OrvelGDI::CRenderContext& rc, double scale);
// Fills the whole device area of the context, inset by 2 pixels.
void DrawDatePickerPreview(const WebDatePickerSiteInfo& info, OrvelGDI::CRenderContext& rc);
