// Paraná: every fact known of its 399 municipalities holds after AUF16.
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF16. The zone counts 34 + 166 + 188 + 10 + 1 add up to 399.
// Guaratuba (138) is the only zone 5 entry, which is why zoneLists names just it. alt0 is empty
// because the lowest altitude is Paranaguá's 3.
UnitFacts parana()
{
    // The two groups split the entries at 195 and 196. Their zone counts add up to 195 and 204 and
    // sum zone by zone to the unit's counts (20 + 14 = 34, 84 + 82 = 166). Group 1 lacks Palmas
    // and Paranaguá, so its south and low move to General Carneiro (124) at -26.42 and Guaratuba
    // at 15. Its longitude ends, 137 and 120, stay the same.
    return {
        .load = AUF16, .count = 399, .contAfter = 400,
        .names = {{1, "Abatiá"}, {2, "Adrianópolis"}, {3, "Agudos do Sul"},
                  {14, "Ângulo"}, {66, "Capitão Lenidas Marques"},
                  {98, "Diamante d'Oeste"}, {160, "Itapejara d'Oeste"},
                  {264, "Pérola d'Oeste"}, {298, "Rancho Alegre d'Oeste"}, {346, "São Jorge d'Oeste"},
                  // out of alphabetical order, kept as stored
                  {6, "Altônia"}, {7, "Alto Paraná"},
                  {31, "Barracão"}, {32, "Barra do Jacaré"},
                  {91, "Cruzeiro do Sul"}, {92, "Cruz Machado"},
                  {97, "Diamante do Sul"},
                  {105, "Esperança Nova"}, {106, "Entre Rios do Oeste"},
                  {114, "Floraí"}, {115, "Flor da Serra do Sul"},
                  {122, "Francisco Beltrão"}, {123, "Foz do Jordão"},
                  {240, "Nova Santa Rosa"}, {241, "Nova Prata do Iguaçu"},
                  {267, "Pinhalão"}, {268, "Pinhal de São Bento"},
                  {332, "Santana do Itararé"}, {333, "Santa Tereza do Oeste"},
                  {195, "Lupionópolis"}, {196, "Mallet"}, {399, "Xambrê"}},
        .main = {{61, "Campo Mourão", 3, "BCFI"}, {70, "Castro", 1, "ABCF"},
                 {94, "Curitiba", 1, "ABCF"}, {120, "Foz do Iguaçu", 3, "BCFIJ"},
                 {129, "Guaíra", 3, "BCFIJ"}, {136, "Guarapuava", 1, "ABCF"},
                 {163, "Ivaí", 2, "ABCFI"}, {168, "Jacarezinho", 3, "BCFIJ"},
                 {170, "Jaguariaíva", 2, "ABCFI"}, {192, "Londrina", 3, "BCFI"},
                 {210, "Maringá", 1, "ABCD"}, {248, "Palmas", 1, "ABCF"},
                 {254, "Paranaguá", 3, "BCFIJ"}, {276, "Ponta Grossa", 2, "ABCFI"},
                 {311, "Rio Negro", 2, "ABCFI"}},
        .rows = {{1, "Abatiá", -23.3f, 50.31f, 620, 3},
                 {66, "Capitão Lenidas Marques", -25.47f, 53.61f, 250, 2},
                 {94, "Curitiba", -25.42f, 49.27f, 934, 1},
                 {120, "Foz do Iguaçu", -25.54f, 54.59f, 164, 3},
                 {.entry = 124, .name = "General Carneiro", .lat = -26.42f},
                 {.entry = 138, .name = "Guaratuba", .alt = 15, .zone = 5},
                 {137, "Guaraqueçaba", -25.3f, 48.32f, 20, 3},
                 {148, "Inácio Martins", -25.57f, 51.07f, 1202, 2},
                 {176, "Jardim Olinda", -22.54f, 52.04f, 260, 3},
                 {195, "Lupionópolis", -22.75f, 51.65f, 350, 3},
                 {196, "Mallet", -25.87f, 50.82f, 901, 2},
                 {248, "Palmas", -26.48f, 51.99f, 1035, 1},
                 {254, "Paranaguá", -25.52f, 48.51f, 3, 3},
                 {399, "Xambrê", -23.74f, 53.49f, 418, 3}},
        .zoneCounts = {34, 166, 188, 10, 1, 0, 0, 0},
        .zoneLists = {{5, {138}}},
        .lat = {-26.48f, -22.54f}, .lon = {48.32f, 54.59f}, .alt = {3, 1202},
        .extremes = {.north = {176}, .south = {248}, .east = {137}, .west = {120}, .high = {148},
                     .low = {254}},
        .alt0 = {}, .alt0Complete = true,
        .uniquePositions = true,
        .groups = {{.first = 1, .last = 195, .zoneCounts = std::array<int, 8>{20, 84, 85, 5, 1, 0, 0, 0},
                    .lat = Range{-26.42f, -22.54f}, .lon = Range{48.32f, 54.59f}, .alt = Range{15, 1202},
                    .extremes = {.north = {176}, .south = {124}, .east = {137}, .west = {120},
                                 .high = {148}, .low = {138}},
                    .alt0Complete = true},
                   {.first = 196, .last = 399, .zoneCounts = std::array<int, 8>{14, 82, 103, 5, 0, 0, 0, 0},
                    .alt0Complete = true}},
        // close to alphabetical; these neighbours stand the other way round
        .alphabetical = true, .outOfOrder = {{97, 98}, {105, 106}, {122, 123}, {240, 241}},
    };
}

// Checks the whole fact table above against one load of AUF16.
TEST(Parana, EveryFactHolds) { checkUnit(parana()); }

}  // namespace
