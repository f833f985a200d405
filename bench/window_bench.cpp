// The window on the offscreen platform: start-up to first paint against a bare
// Qt window, and the handlers a user feels: unit choice, municipality choice,
// base-map switch, capitals, chart.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/bare_window.h"
#include "bench/first_paint.h"
#include "mainwindow/form1.h"

namespace {

void BM_StartupBareWindow(benchmark::State& st)
{
    for (auto _ : st) {
        BareWindow w;
        FirstPaint::showAndWait(w);
    }
}
BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond);

void BM_StartupKlimara(benchmark::State& st)
{
    for (auto _ : st) {
        Form1 w;
        FirstPaint::showAndWait(w);
    }
}
BENCHMARK(BM_StartupKlimara)->Unit(benchmark::kMillisecond);

// A handler and the repaint it causes, as the user sees it.
void settle()
{
    QCoreApplication::processEvents();
}

void choose(tk::DropDown* list, int position)
{
    list->setCurrentIndex(position);
    emit list->activated(position);
    settle();
}

struct ShownForm {
    Form1 w;
    ShownForm() { FirstPaint::showAndWait(w); }
};

constexpr int kMinasGerais = 12;  // list position of unit 13

void BM_ChooseLargestUnit(benchmark::State& st)
{
    ShownForm f;
    for (auto _ : st) choose(f.w.Combo1, kMinasGerais);
    st.SetLabel(std::to_string(f.w.Combo2->count()) + " municipalities");
}
BENCHMARK(BM_ChooseLargestUnit)->Unit(benchmark::kMicrosecond);

void BM_ChooseMunicipality(benchmark::State& st)
{
    ShownForm f;
    choose(f.w.Combo1, kMinasGerais);
    int p = 0;
    for (auto _ : st) {
        choose(f.w.Combo2, p);
        p = (p + 97) % f.w.Combo2->count();
    }
}
BENCHMARK(BM_ChooseMunicipality)->Unit(benchmark::kMicrosecond);

void BM_BaseMapSwitch(benchmark::State& st)
{
    ShownForm f;
    int k = 0;
    for (auto _ : st) {
        f.w.Mmap[static_cast<size_t>(k)]->trigger();
        settle();
        k = (k + 1) % 5;
    }
}
BENCHMARK(BM_BaseMapSwitch)->Unit(benchmark::kMicrosecond);

void BM_Capitals(benchmark::State& st)
{
    ShownForm f;
    for (auto _ : st) {
        f.w.ShowCap->trigger();
        settle();
        st.PauseTiming();
        f.w.Mmap[3]->trigger();  // the overlay off the map again
        settle();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_Capitals)->Unit(benchmark::kMicrosecond);

void BM_ShowChart(benchmark::State& st)
{
    ShownForm f;
    for (auto _ : st) {
        f.w.ShowCB->trigger();
        settle();
        st.PauseTiming();
        f.w.Mmap[3]->trigger();  // out of sight again
        settle();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_ShowChart)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
