/*
 * Writes municipality rows into the State's parallel arrays at index Cont, which the three steps
 * share: writeEntries starts at 1, continueEntries goes on from there, and finishUnit sets the
 * count.
 */
#include "municipal_data/loader_steps.h"

namespace {
void writeRow(State& s, const Row& r)
{
    const int i = s.Cont;
    s.Munic[i] = r.name;
    s.CidLat[i] = r.lat;
    s.CidLon[i] = r.lon;
    s.CidAlt[i] = r.alt;
    s.Zona[i] = r.zone;
}
}  // namespace

void writeEntries(State& s, std::span<const Row> rows)
{
    s.Cont = 1;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (k > 0) s.Cont.step();
        writeRow(s, rows[k]);
    }
}

void continueEntries(State& s, std::span<const Row> rows)
{
    for (const Row& r : rows) {
        s.Cont.step();
        writeRow(s, r);
    }
}

void finishUnit(State& s, std::span<const MainCity> main)
{
    s.NCid = s.Cont;
    // Clima is emptied for every entry first, so that only the main cities keep letters.
    for (s.Cont = 1; s.Cont <= s.NCid; s.Cont.step()) s.Clima[s.Cont] = "";
    for (const MainCity& m : main) {
        s.Zona[m.entry] = m.zone;
        s.Clima[m.entry] = m.letters;
    }
}
