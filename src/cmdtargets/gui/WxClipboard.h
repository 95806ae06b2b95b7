#pragma once
// The system clipboard through the toolkit: the program's own format for
// itself, plain text and a PNG picture for other programs.
#include "cmdtargets/IClipboard.h"

class WxClipboard : public IClipboard {
public:
    bool Put(const ClipboardContent& content) override;
    bool HasObjects() override;
    std::optional<std::string> GetObjects() override;
};
