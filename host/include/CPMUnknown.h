// Owner forwarding of IPMUnknown for implementations aggregated in an owner
// object. The implementation keeps no reference count of its own: its
// lifetime is that of the owner, which holds no reference from it either.
#pragma once

#include "IPMUnknown.h"

template <class Interface>
class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(IPMUnknown* owner) noexcept : owner_(owner) {}

    IPMUnknown* FindInterface(PMIID interfaceID) override {
        if (owner_ == nullptr) return nullptr;
        if (interfaceID == kIID_IPMUNKNOWN) {
            owner_->AddReference();
            return owner_;
        }
        return owner_->FindInterface(interfaceID);
    }
    void AddReference() override {
        if (owner_ != nullptr) owner_->AddReference();
    }
    void ReleaseReference() override {
        if (owner_ != nullptr) owner_->ReleaseReference();
    }

    IPMUnknown* Owner() const noexcept { return owner_; }

protected:
    ~CPMUnknown() = default;

private:
    IPMUnknown* const owner_;
};
