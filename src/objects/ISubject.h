#pragma once
// One-to-one back link from a document object to the outside observer that
// shows it (an object browser node). Neither side tells the other when it
// goes: the observers' owner detaches them before their subjects die.

class IObserver;

class ISubject {
public:
    ISubject() = default;
    ISubject(const ISubject&) = delete;
    ISubject& operator=(const ISubject&) = delete;
    virtual ~ISubject() = default;

    // Replaces any previous observer without telling it.
    virtual void Attach(IObserver* observer) { m_pObserver = observer; }
    virtual void Detach() { m_pObserver = nullptr; }
    virtual void Notify() {}

    IObserver* GetObserver() const { return m_pObserver; }

private:
    IObserver* m_pObserver = nullptr;
};
