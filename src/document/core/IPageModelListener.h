#pragma once
// A setting kept by the document that depends on its page model (the print
// settings): told after the document's page model was replaced.
class IPageModelListener {
public:
    virtual ~IPageModelListener() = default;
    virtual void OnPageModelChanged(int pageCount) = 0;
};
