/*
 * Fills the unit name and abbreviation tables from a fixed list and builds the unit list's item
 * text from them.
 */
#include "mainwindow/state.h"

namespace {
struct Unit {
    const char* name;
    const char* abbrev;
};
constexpr Unit kUnitNames[kUnits] = {
    {"Acre", "AC"}, {"Alagoas", "AL"}, {"Amapá", "AP"}, {"Amazonas", "AM"},
    {"Bahia", "BA"}, {"Ceará", "CE"}, {"Distrito Federal", "DF"}, {"Espírito Santo", "ES"},
    {"Goiás", "GO"}, {"Maranhão", "MA"}, {"Mato Grosso", "MT"}, {"Mato Grosso do Sul", "MS"},
    {"Minas Gerais", "MG"}, {"Pará", "PA"}, {"Paraíba", "PB"}, {"Paraná", "PR"},
    {"Pernambuco", "PE"}, {"Piauí", "PI"}, {"Rio de Janeiro", "RJ"}, {"Rio Grande do Norte", "RN"},
    {"Rio Grande do Sul", "RS"}, {"Rondônia", "RO"}, {"Roraima", "RR"}, {"Santa Catarina", "SC"},
    {"São Paulo", "SP"}, {"Sergipe", "SE"}, {"Tocantins", "TO"},
};
}  // namespace

void fillUnitTables(State& s)
{
    // Runs the shared counter Cont as the loop index, so it is left at 28 afterwards; unit k reads
    // kUnitNames[k - 1].
    for (s.Cont = 1; s.Cont <= kUnits; s.Cont.step()) {
        s.NomeUF[s.Cont] = kUnitNames[s.Cont - 1].name;
        s.SiglaUF[s.Cont] = kUnitNames[s.Cont - 1].abbrev;
    }
}

std::string unitItem(const State& s, int k)
{
    // Unit 7 gives "Distrito Federal (DF)".
    return s.NomeUF[k] + " (" + s.SiglaUF[k] + ")";
}
