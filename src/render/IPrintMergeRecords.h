#pragma once
// The data-merge records a printed sheet switches between: each placement
// shows the record it was imposed with, and the record the document showed
// before is shown again afterwards.
class IPrintMergeRecords {
public:
    virtual ~IPrintMergeRecords() = default;
    virtual bool IsOpen() const = 0;
    // Opens the merge data; false when it cannot.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    virtual int GetRecord() const = 0;
    virtual void SetRecord(int record) = 0;
};
