// The plug-in's entry object, the one static implementation of IPlugIn.
#pragma once

#include <cstdint>

#include "IPlugIn.h"
#include "K2Memory.h"
#include "ResourceAccess.h"

class PlugIn final : public IPlugIn {
public:
    K2_CLASS_ALLOCATOR

    PlugIn() noexcept = default;
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    std::int32_t AnswerFirstQuery() const override { return 1; }
    std::int32_t AnswerSecondQuery() const override { return 1; }
    std::int32_t AnswerThirdQuery() const override { return 0; }
    std::int32_t AnswerFourthQuery() const override { return 1; }
    void DoNothing() override {}
    std::uint32_t GetStoredValue() const override { return storedValue_; }
    void SetStoredValue(std::uint32_t value) override { storedValue_ = value; }
    // Creates the file object for resource access and records the host's
    // pointer, when there is one. A file object made by an earlier call is
    // deleted.
    void SetUpResourceFile(void* hostPointer) override;
    IDFile GetResourceFileCopy() const override;
    // Hands the further entries, then the factory records, to the registry.
    void RegisterFactories(PluginID pluginID) override;
    // Deletes the file object, if one was made.
    ~PlugIn() override;

private:
    std::uint32_t storedValue_ = 0;
};

// The record that the host's resource access reads.
MBaseResourceAccess::ResourceFileInfo& PlugInResourceFileInfo() noexcept;

// Fills the record for a host pointer that is not null.
void FillResourceFileInfo(void* hostPointer) noexcept;

// Resource access on the plug-in's record.
class MResourceAccess final : public MBaseResourceAccess {
public:
    K2_CLASS_ALLOCATOR

    MResourceAccess() noexcept : MBaseResourceAccess(&PlugInResourceFileInfo()) {}
};

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn();
