#pragma once
// The recording context (CVectorRC) that also takes PostScript passed
// straight through: it keeps each piece, with the rectangle it was to fill
// in the recording's units, so a recorded picture can carry it on. Nothing
// is printed here; a recording only remembers.

#include "platform/graphics/CMetaDirectOutput.h"
#include "platform/graphics/CVectorRC.h"

#include <string>
#include <vector>

namespace OrvelGDI {

class CMetaRecordRC : public CVectorRC, public CMetaDirectOutput {
public:
    struct PostScript {
        std::string data;            // the bytes, when they were passed as data
        std::filesystem::path file;  // else the file and range they lie in
        uint64_t offset = 0;
        uint64_t length = 0;
        O2DDblRect rect;             // recording units
        O2DDblRect boundingBox;      // PostScript points
    };

    // Takes direct output from the start.
    CMetaRecordRC();

    bool OutputDataDirect(std::string_view postScript, const O2DDblRect& rect, const O2DDblRect& boundingBox) override;
    bool OutputFileDirect(const std::filesystem::path& file, uint64_t offset, uint64_t length, const O2DDblRect& rect,
                          const O2DDblRect& boundingBox) override;
    const std::vector<PostScript>& GetPostScript() const { return m_postScript; }

private:
    O2DDblRect ToDevice(const O2DDblRect& rect) const;
    std::vector<PostScript> m_postScript;
};

} // namespace OrvelGDI
