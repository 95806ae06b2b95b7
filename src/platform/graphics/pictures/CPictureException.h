#pragma once
// Failure to read or write a picture: what went wrong, for the caller to
// turn into a message from the string table.

#include <stdexcept>
#include <string>

namespace OrvelGDI {

class CPictureException : public std::runtime_error {
public:
    enum Cause {
        kUnknownFormat, // not a picture of a format we read
        kTruncated,     // the data ends before the picture does
        kCorrupt,       // the data contradicts itself
        kTooLarge,      // the declared size is beyond the limits or the data cannot justify it
        kEmpty,         // a picture of zero width or height, or with no frame
        kUnsupported,   // a valid picture in a variant we do not read
        kNoMemory,
        kWriteFailed,
    };

    CPictureException(Cause cause, const std::string& detail);
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

} // namespace OrvelGDI
