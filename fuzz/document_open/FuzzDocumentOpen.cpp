// Opens arbitrary bytes as a whole site document held in memory: the
// package, its summary and signature, the document's property bag, the page
// model and the spread lists with their objects. A document that opens is
// saved again and the copy reopened.

#include "document/RegisterDocumentClasses.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/archive/OCCompressionArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class SilentPrompt : public IDocumentPrompt {
public:
    void ShowMessage(const std::wstring&, Icon) override {}
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring&) override { return false; }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 2; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
};

bool ReadInto(KendrelDoc& doc, std::string bytes)
{
    OCCompressionArchive archive;
    if (!archive.OpenArchiveInMemory(std::move(bytes)))
        return false;
    try {
        return doc.ReadPackage(archive, false);
    } catch (const std::exception&) {
        doc.DeleteContents();
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        static SilentPrompt prompt;
        SetDocumentPrompt(&prompt);
        // Keep single inputs from asking for more memory than the fuzzer allows.
        OCCompressionArchive::SetEntrySizeLimit(8u << 20);
        return true;
    }();
    (void)registered;

    KendrelDoc doc(3);
    doc.SetQuiet(true);
    if (!ReadInto(doc, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    OCCompressionArchive out;
    out.NewArchive();
    std::wstring error;
    if (doc.WritePackage(out, error) < 0 || !out.CloseArchive())
        return 0;
    KendrelDoc again(3);
    again.SetQuiet(true);
    ReadInto(again, out.TakeMemory());
    return 0;
}
