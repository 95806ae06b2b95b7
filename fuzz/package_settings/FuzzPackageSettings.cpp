// Reads arbitrary bytes as a settings package into a settings manager: the
// package, its XML forks, the property bag and the object settings in it
// (fills, transparencies, line styles) are all untrusted here.

#include "FuzzSeeds.h"
#include "app/settings/AppAttributesMgr.h"
#include "app/settings/RegisterSettingsClasses.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/config/OCPropertyFile.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        OrvelGDI::RegisterGraphicsClasses();
        RegisterSettingsClasses();
        OCCompressionArchive::SetEntrySizeLimit(8u << 20);
        return true;
    }();
    (void)registered;
    AppAttributesMgr mgr;
    const bool read = OCLoadPropertyBytes(std::string(reinterpret_cast<const char*>(data), size), mgr);
    vt::fuzz::SeedRead(read);
    if (read) {
        // Whatever was read must copy and write again.
        AppAttributesMgr copy;
        copy.CopyFrom(mgr);
        OCSavePropertyBytes(copy);
    }
    return 0;
}
