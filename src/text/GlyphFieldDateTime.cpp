#include "text/GlyphFieldDateTime.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/story/CLayout.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucal.h>

#include <memory>

namespace {

// The program's pictures in ICU's pattern letters.
const char16_t* Pattern(int format)
{
    switch (format) {
    case 0: return u"HH:mm:ss";
    case 1: return u"HH:mm";
    case 2: return u"h:mm a";
    case 3: return u"h:mm:ss a";
    case 100: return u"d/M/yy";
    case 101: return u"dd MMMM yyyy";
    case 102: return u"M/d/yy";
    case 103: return u"EEEE, MMMM d, yyyy";
    case 104: return u"d MMMM, yyyy";
    case 105: return u"MMMM d, yyyy";
    case 106: return u"d-MMM-yy";
    case 107: return u"MMMM, yy";
    case 108: return u"MMM yy";
    default: return nullptr;
    }
}

} // namespace

std::wstring FormatDateTimeField(int format, const std::tm* time)
{
    std::unique_ptr<icu::DateFormat> formatter;
    UErrorCode status = U_ZERO_ERROR;
    if (format == 4)
        formatter.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium));
    else if (format == 109)
        formatter.reset(icu::DateFormat::createDateInstance(icu::DateFormat::kShort));
    else if (const char16_t* pattern = Pattern(format))
        formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern), status);
    if (!formatter || U_FAILURE(status))
        return {};
    UDate when = icu::Calendar::getNow();
    if (time) {
        std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
        if (U_FAILURE(status))
            return {};
        calendar->set(time->tm_year + 1900, time->tm_mon, time->tm_mday, time->tm_hour, time->tm_min, time->tm_sec);
        when = calendar->getTime(status);
    }
    icu::UnicodeString text;
    formatter->format(when, text);
    std::wstring out;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        out += wchar_t(c);
        i += U16_LENGTH(c);
    }
    return out;
}

std::wstring GlyphFieldDateTime::Expand() const
{
    const Story::CLayout* layout = GetExpandingLayout();
    return layout && layout->IsShowFieldDescription() ? GetDescription() : GetValue();
}

bool GlyphFieldDateTime::WriteProperties(IClassProperty* node) const
{
    if (m_format != 0)
        node->AddAttribute(L"format", CVariant(int32_t(m_format)));
    return true;
}

bool GlyphFieldDateTime::ReadProperties(IClassProperty* node)
{
    m_format = int(node->GetAttributeInt(L"format"));
    return true;
}
