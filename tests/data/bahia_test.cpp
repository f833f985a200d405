// Bahia: 415 municipalities, 30 of them main cities.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Unit 5 is checked with facts built inline. The zone histogram of 64, 89, 23 and 239 for zones 5
// to 8 adds up to the 415 entries, and the main list holds 30 cities.
TEST(Bahia, EveryFactHolds)
{
    // Each outOfOrder pair is an adjacent break that the order check is told to allow. At 5 to 7,
    // accent folding puts "erico" between "agua" and "aiquara". "sao felix" sorts after "sao
    // felipe" because x comes after p. "serra" sorts after "sento" because r comes after n.
    // Entries 326, 351, 369 and 378 are the only ones at altitude 0, as alt0Complete demands.
    checkUnit({
        .load = AUF05, .count = 415, .contAfter = 416,
        .names = {{1, "Abaíra"},
                  {5, "Água Fria"},
                  {6, "Érico Cardoso"},
                  {7, "Aiquara"},
                  {119, "Dias d'Ávila"},
                  {353, "São Félix do Coribe"},
                  {354, "São Felipe"},
                  {369, "Serra do Ramalho"},
                  {370, "Sento Sé"},
                  {415, "Xique-Xique"}},
        .main = {{8, "Alagoinhas", 8, "FIJ"},
                 {39, "Barreiras", 7, "DFHIJ"},
                 {47, "Bom Jesus da Lapa", 6, "CDFHI"},
                 {65, "Caetité", 6, "CDFI"},
                 {70, "Camaçari", 8, "FIJ"},
                 {76, "Canavieiras", 8, "FIJ"},
                 {86, "Caravelas", 8, "FIJ"},
                 {88, "Carinhanha", 6, "CDFHI"},
                 {97, "Cipó", 8, "FIJK"},
                 {111, "Correntina", 6, "CFHIJ"},
                 {143, "Guaratinga", 8, "FIJ"},
                 {163, "Ilhéus", 8, "FIJ"},
                 {173, "Irecê", 6, "CDFHI"},
                 {175, "Itaberaba", 8, "FI"},
                 {199, "Itiruçu", 5, "CFI"},
                 {202, "Ituaçu", 6, "CDFHI"},
                 {207, "Jacobina", 8, "FI"},
                 {231, "Lençóis", 8, "FIJ"},
                 {258, "Monte Santo", 6, "CFHI"},
                 {260, "Morro do Chapéu", 5, "CFI"},
                 {289, "Paratinga", 7, "FHIJK"},
                 {292, "Paulo Afonso", 7, "FHIJK"},
                 {319, "Remanso", 7, "DFHI"},
                 {334, "Salvador", 8, "FIJ"},
                 {345, "Santa Rita de Cássia", 6, "CFHIJ"},
                 {355, "São Francisco do Conde", 8, "FIJ"},
                 {357, "São Gonçalo dos Campos", 8, "FIJ"},
                 {368, "Senhor do Bonfim", 7, "FHI"},
                 {373, "Serrinha", 8, "FIJ"},
                 {411, "Vitória da Conquista", 5, "CFI"}},
        .rows = {{1, "Abaíra", -13.24f, 41.66f, 641, 5},
                 {2, "Abaré", -8.72f, 39.11f, 318, 7},
                 {104, "Conde", -11.81f, 37.61f, 12, 8},
                 {134, "Formosa do Rio Preto", -11.04f, 45.19f, 490, 6},
                 {263, "Mucuri", -18.09f, 39.55f, 7, 8},
                 {296, "Piatã", -13.15f, 41.77f, 1268, 5},
                 {326, "Ribeirão do Largo", -15.46f, 40.74f, 0, 5},
                 {334, "Salvador", -12.97f, 38.51f, 8, 8},
                 {351, "São Domingos", -11.46f, 39.52f, 0, 8},
                 {369, "Serra do Ramalho", -13.56f, 43.59f, 0, 6},
                 {378, "Sobradinho", -9.45f, 40.82f, 0, 7},
                 {415, "Xique-Xique", -10.82f, 42.73f, 402, 6}},
        .zoneCounts = {0, 0, 0, 0, 64, 89, 23, 239},
        .lat = {-18.09f, -8.72f}, .lon = {37.61f, 45.19f}, .alt = {0, 1268},
        .extremes = {.north = {2}, .south = {263}, .east = {104}, .west = {134}, .high = {296},
                     .low = {326, 351, 369, 378}},
        .alt0 = {326, 351, 369, 378}, .alt0Complete = true,
        .uniquePositions = true,
        // Araçás after Aracatu is the one break of the order besides the stated ones.
        .alphabetical = true, .outOfOrder = {{6, 7}, {24, 25}, {353, 354}, {369, 370}},
    });
}

// The loaded names are taken together, so a name repeated anywhere among the 415 fails here.
TEST(Bahia, NoNameTwice) { EXPECT_TRUE(namesDistinct(loadedNames(AUF05))); }

}  // namespace
