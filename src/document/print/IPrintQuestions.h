#pragma once
// The questions a paginator asks the user about the sheet's orientation;
// the print dialog answers them (a Yes/No box with the string-table text).
class IPrintQuestions {
public:
    virtual ~IPrintQuestions() = default;
    // True for Yes. messageId is the string-table text to show.
    virtual bool AskYesNo(int messageId) = 0;
};
