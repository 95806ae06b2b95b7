#include "objects/text/RegisterTextObjectClasses.h"

#include "objects/text/ArtTextLayout.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/CalendarObject.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/CurveFrame.h"
#include "objects/text/Frame.h"
#include "objects/text/ShapedFrame.h"
#include "objects/text/TextObject.h"

void RegisterTextObjectClasses()
{
    AfxClassInit(RUNTIME_CLASS(TextObject));
    AfxClassInit(RUNTIME_CLASS(Frame));
    AfxClassInit(RUNTIME_CLASS(CurveFrame));
    AfxClassInit(RUNTIME_CLASS(ShapedFrame));
    AfxClassInit(RUNTIME_CLASS(ArtTextObject));
    AfxClassInit(RUNTIME_CLASS(PathTextObject));
    AfxClassInit(RUNTIME_CLASS(PathTextCurve));
    AfxClassInit(RUNTIME_CLASS(CalendarObject));
    AfxClassInit(RUNTIME_CLASS(ArtTextLayout));
}
