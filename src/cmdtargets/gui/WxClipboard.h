#pragma once
// The system clipboard through the toolkit: the program's own format for
// itself, plain text and a PNG picture for other programs.
#include "cmdtargets/IClipboard.h"

class WxClipboard : public IClipboard {
public:
    bool Put(const ClipboardContent& content) override;
    bool HasObjects() override;
    std::optional<std::string> GetObjects() override;
    bool HasStyle() override;
    std::optional<std::string> GetStyle() override;

private:
    static bool Has(const char* format);
    static std::optional<std::string> Get(const char* format);
};
