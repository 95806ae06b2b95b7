#pragma once
// The observer side of ISubject. The flag is its owner's to use (the object
// browser keeps a node shown expanded with it).

class ISubject;

class IObserver {
public:
    IObserver() = default;
    explicit IObserver(ISubject* subject) : m_pSubject(subject) {}
    IObserver(const IObserver&) = delete;
    IObserver& operator=(const IObserver&) = delete;
    virtual ~IObserver() = default;

    virtual void Update() = 0;

    ISubject* GetSubject() const { return m_pSubject; }
    void SetSubject(ISubject* subject) { m_pSubject = subject; }
    bool GetFlag() const { return m_bFlag; }
    void SetFlag(bool flag) { m_bFlag = flag; }

private:
    ISubject* m_pSubject = nullptr;
    bool m_bFlag = false;
};
