#include "tables/RegisterCalendarClasses.h"

#include "tables/CalendarAutoFormat.h"
#include "tables/CalendarEvent.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "tables/GlyphFieldCalendarEvent.h"

void RegisterCalendarClasses()
{
    AfxClassInit(RUNTIME_CLASS(CalendarEvent));
    AfxClassInit(RUNTIME_CLASS(CalendarAutoFormat));
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldCalendarDate::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldCalendarDate);
    });
    Story::CGlyphPlaceHolder::RegisterClass(GlyphFieldCalendarEvent::kClassName, [] {
        return static_cast<Story::CGlyphPlaceHolder*>(new GlyphFieldCalendarEvent);
    });
}
