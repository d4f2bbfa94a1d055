// Construction and lookups of the loaded plug-in, each beside its floor:
// - construction through the registered factory functions against building
//   the same strings from a flat array of the same literals into one block;
// - each lookup against one plain string copy.
// Run: build/release/bin/phonari_benchmarks
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "FlatLiterals.h"
#include "IPhonariData.h"
#include "IPlugIn.h"
#include "K2Memory.h"
#include "PhonariIDs.h"
#include "ReadingTable.h"
#include "StandIn.h"

namespace {

// The plug-in, loaded and registered once.
class LoadedPlugIn {
public:
    // Loads the library with RTLD_NOW, so that unresolved symbols fail here with dlerror's message
    // rather than at a later call. The session is set to context_ only while RegisterFactories
    // runs, so its registrations land in registry_. factory_ is then the kRubydataImpl entry found
    // there.
    LoadedPlugIn() {
        library_ = dlopen(PHONARI_PLUGIN, RTLD_NOW | RTLD_LOCAL);
        if (library_ == nullptr) throw std::runtime_error(dlerror());
        auto getPlugIn = reinterpret_cast<GetPlugInFunction>(dlsym(library_, kGetPlugInSymbol));
        standin::SetExecutionContextSession(&context_);
        getPlugIn()->RegisterFactories(1);
        standin::SetExecutionContextSession(nullptr);
        factory_ = registry_.Find(kRubydataImpl);
    }
    const standin::FactoryEntry& Factory() const { return *factory_; }

private:
    void* library_;
    standin::Registry registry_;
    // Declared after registry_, so registry_ is already constructed when its address is handed to
    // the context. Reordering these members would break that.
    standin::ExecutionContext context_{&registry_};
    const standin::FactoryEntry* factory_;
};

// A function-local static: the library is loaded on the first call and shared by every benchmark.
// If the constructor throws, the next call tries again.
const LoadedPlugIn& PlugIn() {
    static const LoadedPlugIn plugIn;
    return plugIn;
}

void Construction(benchmark::State& state) {
    const standin::FactoryEntry& factory = PlugIn().Factory();
    // Reset after PlugIn() has run, so loading and registering are not counted. Each counter below
    // is a total over the loop divided by the iteration count.
    standin::ResetCumulativeCounters();
    for (auto _ : state) {
        IPMUnknown* object = factory.create(nullptr);
        benchmark::DoNotOptimize(object);
        factory.destroy(object);
    }
    const auto counters = standin::GetCounters();
    const double runs = static_cast<double>(state.iterations());
    state.counters["host_allocations"] = counters.allocations / runs;
    state.counters["host_bytes"] = counters.allocatedBytes / runs;
    state.counters["string_heap_allocations"] = counters.stringHeapAllocations / runs;
    // Subtracts the object's bytes (factory.size()) and one ReadingTable from the bytes per run
    // and divides by the string size. If a run allocates those plus one block of N strings, the
    // result is N.
    state.counters["table_block_elements"] =
        (counters.allocatedBytes / runs - factory.size() - sizeof(ReadingTable)) / sizeof(WideString);
}
BENCHMARK(Construction)->Unit(benchmark::kMillisecond);

void ConstructionFloor(benchmark::State& state) {
    const std::size_t n = kFlatLiteralCount;
    for (auto _ : state) {
        // One block of exactly n strings, the same shape that table_block_elements measures. Each
        // literal is built from whichever pointer is non-null.
        auto* block = static_cast<WideString*>(K2Memory::RTLCompatibleNewDelegate(n * sizeof(WideString)));
        for (std::size_t i = 0; i < n; ++i) {
            const FlatLiteral& literal = kFlatLiterals[i];
            if (literal.wide != nullptr)
                new (block + i) WideString(literal.wide, 0x7FFFFFFF);
            else
                new (block + i) WideString(literal.ascii, -1);
        }
        benchmark::DoNotOptimize(block);
        // The elements were made by placement new, so their destructors must run explicitly before
        // the block is freed.
        for (std::size_t i = 0; i < n; ++i) block[i].~WideString();
        K2Memory::RTLCompatibleDeleteDelegate(block);
    }
}
BENCHMARK(ConstructionFloor)->Unit(benchmark::kMillisecond);

// The six lookups, in field order.
using Lookup = WideString (IPhonariData::*)(const CodePoint&) const;
// The order must match ReadingField. LookupFixture fills `strings` in this order, and LookupFloor
// indexes it with ReadingPosition, so a different order would copy the wrong field.
constexpr Lookup kLookups[] = {&IPhonariData::GetPinyin,      &IPhonariData::GetPinyinCapitalized,
                               &IPhonariData::GetPinyinUpper, &IPhonariData::GetZhuyin,
                               &IPhonariData::GetStrokeCount, &IPhonariData::GetReadingKey};

// Random code points of the table, an object to look them up in, and a
// plain array of the same strings, in table order, to copy them from.
struct LookupFixture {
    // The object is created without an owner. The fixed seed 7 makes every run look up the same
    // 4096 code points. `strings` receives each code point's six answers in turn, so its positions
    // match the table's.
    LookupFixture() : object(PlugIn().Factory().create(nullptr)) {
        std::mt19937 random(7);
        std::uniform_int_distribution<CodePoint> pick(kFirstCodePoint, kLastCodePoint);
        for (auto& c : codePoints) c = pick(random);
        strings.reserve(kReadingTableSize);
        for (CodePoint c = kFirstCodePoint; c <= kLastCodePoint; ++c)
            for (Lookup lookup : kLookups) strings.push_back((Data().*lookup)(c));
    }
    const IPhonariData& Data() const { return *static_cast<const IPhonariData*>(object); }

    static constexpr std::size_t kCount = 4096;
    IPMUnknown* object;
    CodePoint codePoints[kCount];
    std::vector<WideString> strings;
};

// Built on the first lookup benchmark and then shared by all of them, so its setup stays outside
// every timed loop.
const LookupFixture& Lookups() {
    static const LookupFixture fixture;
    return fixture;
}

// The lookup is a template argument, so that the loop calls it as a caller
// would, not through a pointer to member.
template <Lookup lookup>
void LookupBenchmark(benchmark::State& state) {
    const LookupFixture& f = Lookups();
    std::size_t i = 0;
    for (auto _ : state) {
        // Walks through the 4096 sampled code points, wrapping from 4095 back to 0. Each answer is
        // a fresh string destroyed at the end of the iteration, so the timing covers the lookup,
        // the copy and its destruction.
        WideString s = (f.Data().*lookup)(f.codePoints[i]);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % LookupFixture::kCount;
    }
}
// Names are given explicitly, since the template argument would otherwise appear in the
// benchmark's name.
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetReadingKey)->Name("Lookup/GetReadingKey");
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetPinyin)->Name("Lookup/GetPinyin");
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetPinyinCapitalized)->Name("Lookup/GetPinyinCapitalized");
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetPinyinUpper)->Name("Lookup/GetPinyinUpper");
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetZhuyin)->Name("Lookup/GetZhuyin");
BENCHMARK_TEMPLATE(LookupBenchmark, &IPhonariData::GetStrokeCount)->Name("Lookup/GetStrokeCount");

void LookupFloor(benchmark::State& state) {
    const LookupFixture& f = Lookups();
    std::size_t i = 0;
    for (auto _ : state) {
        // Copies the stored kZhuyin string of the same sampled code point. It pays for the index
        // computation and one string copy, without any call into the plug-in.
        WideString s(f.strings[ReadingPosition(f.codePoints[i], kZhuyin)]);
        benchmark::DoNotOptimize(s);
        i = (i + 1) % LookupFixture::kCount;
    }
}
BENCHMARK(LookupFloor)->Name("Lookup/PlainCopyFloor");

// The size of the loaded plug-in library: its executable and other segments.
void LibrarySize(benchmark::State& state) {
    // Loads the library first, so that dl_iterate_phdr finds it among the loaded objects.
    PlugIn();
    struct Sizes {
        std::size_t code = 0, data = 0;
    } sizes;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            // Matches the object by a substring of its path. Returning 0 moves on to the next
            // object, and returning 1 ends the walk after the first match.
            if (std::strstr(info->dlpi_name, "libPhonari2024") == nullptr) return 0;
            auto* s = static_cast<Sizes*>(out);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD) continue;
                ((segment.p_flags & PF_X) ? s->code : s->data) += segment.p_memsz;
            }
            return 1;
        },
        &sizes);
    // The sizes are measured once before the loop, so a single iteration is enough.
    for (auto _ : state) benchmark::DoNotOptimize(sizes);
    state.counters["code_bytes"] = sizes.code;
    state.counters["data_bytes"] = sizes.data;
}
BENCHMARK(LibrarySize)->Iterations(1);

}  // namespace

// Defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();
