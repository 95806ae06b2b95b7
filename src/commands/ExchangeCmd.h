#pragma once
// A document command whose values change places with the document's: doing,
// undoing and redoing are one and the same exchange.
#include "commands/DocumentCmd.h"

class ExchangeCmd : public DocumentCmd {
public:
    void Do() override { Exchange(); }
    void BaseDo(CObject*) override { Exchange(); }
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

protected:
    virtual void Exchange() = 0;
};
