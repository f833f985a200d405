// The core without a toolkit: every loader, all units in turn, the lookup,
// the map position and the export of the largest unit.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "mainwindow/exportfile.h"
#include "mainwindow/mapframe.h"
#include "mainwindow/recommendations.h"
#include "municipal_data/loaders.h"

namespace {

// Times one loader on a State whose unit tables are filled once, outside the loop; DenseRange(1,
// 27) makes one benchmark per unit, labelled with that unit's name.
void BM_Loader(benchmark::State& st)
{
    const int uf = static_cast<int>(st.range(0));
    State s;
    fillUnitTables(s);
    st.SetLabel(s.NomeUF[uf]);
    for (auto _ : st) {
        loaderFor(uf)(s);
        // Keeping NCid observable stops the load from being dropped as unused work.
        benchmark::DoNotOptimize(s.NCid);
    }
}
BENCHMARK(BM_Loader)->DenseRange(1, 27);

// Each iteration loads every unit, one after another, into the same State, and sums their NCid so
// the work stays observable.
void BM_AllUnitsInTurn(benchmark::State& st)
{
    State s;
    for (auto _ : st) {
        int entries = 0;
        for (int uf = 1; uf <= kUnits; ++uf) {
            loaderFor(uf)(s);
            entries += s.NCid;
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_AllUnitsInTurn);

void BM_Lookup(benchmark::State& st)
{
    Recommendations r;
    fillRecommendations(r);
    int z = 1;
    for (auto _ : st) {
        benchmark::DoNotOptimize(lookup(r, z));
        // Cycles z through 1 to 8: from 8, 8 % 8 + 1 gives 1.
        z = z % 8 + 1;
    }
}
BENCHMARK(BM_Lookup);

void BM_PosMapa(benchmark::State& st)
{
    float lat = -15.77f;
    for (auto _ : st) {
        benchmark::DoNotOptimize(PosMapa(lat, 47.92f));
        // The latitude moves a little each round, so every call gets a new input.
        lat += 1e-6f;
    }
}
BENCHMARK(BM_PosMapa);

void BM_ExportLargest(benchmark::State& st)
{
    const int uf = 13;  // Minas Gerais, the largest unit
    State s;
    fillUnitTables(s);
    loaderFor(uf)(s);
    st.SetLabel(s.NomeUF[uf] + ", " + std::to_string(s.NCid) + " entries");
    std::string dir = (std::filesystem::temp_directory_path() / "klimara-bench-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, which is why the string's own buffer is
    // passed; a failure skips the benchmark before any file is written.
    if (!mkdtemp(dir.data())) {
        st.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = dir + "/" + exportFileName(s.SiglaUF[uf]);
    // Each iteration builds the whole export again and replaces the file written by the previous
    // one; the folder is removed once the loop ends.
    for (auto _ : st) writeWhole(path, exportText(s), true);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ExportLargest)->Unit(benchmark::kMicrosecond);

}  // namespace
