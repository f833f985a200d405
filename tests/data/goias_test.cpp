// Goiás: its loader against every fact known of the unit, and the name with a
// control character (entry 17) kept from the table to the export file.
#include <gtest/gtest.h>

#include "mainwindow/exportfile.h"
#include "names.h"
#include "unit_checks.h"

namespace {

// "Anhang", U+0081, "era" in UTF-8.
const char* const kAnhanguera = "Anhang\xC2\x81" "era";

UnitFacts goias()
{
    return {
        .load = AUF09, .count = 242, .contAfter = 243,
        .names = {{1, "Abadia de Goiás"}, {17, kAnhanguera}, {88, "Formoso"},
                  {89, "Divinópolis de Goiás"}, {90, "Goianápolis"},
                  {212, "São João d'Aliança"}, {224, "Sítio d'Abadia"},
                  {233, "Uirapurú"}, {242, "Vila Propício"}},
        .main = {{23, "Aragarças", 6, "CFHIJ"},
                 {58, "Catalão", 6, "CDFHI"},
                 {87, "Formosa", 6, "CDFHI"},
                 {93, "Goiânia", 6, "CDFHI"},
                 {95, "Goiás", 7, "FHIJ"},
                 {109, "Ipameri", 4, "BCDFI"},
                 {131, "Luziânia", 4, "BCDFI"},
                 {181, "Pirenópolis", 6, "CDFHI"},
                 {188, "Posse", 6, "CDFHI"},
                 {194, "Rio Verde", 6, "CDFHI"}},
        .rows = {{1, "Abadia de Goiás", -16.75f, 49.44f, 898, 6},
                 {17, kAnhanguera, -18.34f, 48.22f, 561, 6},
                 {20, "Aparecida do Rio Doce", -18.29f, 51.14f, 0, 6},
                 {54, "Campos Belos", -13.04f, 46.77f, 643, 7},
                 {70, "Cristalina", -16.77f, 47.61f, 1189, 4},
                 {93, "Goiânia", -16.67f, 49.25f, 749, 6},
                 {115, "Itajá", -19.07f, 51.54f, 442, 6},
                 {127, "Jesúpolis", -15.95f, 49.37f, 0, 6},
                 {133, "Mambaí", -14.49f, 46.11f, 709, 6},
                 {145, "Montividiu do Norte", -13.11f, 48.6f, 0, 7},
                 {202, "Santa Rita do Araguaia", -17.32f, 53.2f, 691, 6},
                 {208, "Santo Antônio de Goiás", -16.48f, 49.31f, 0, 6},
                 {227, "Terezópolis de Goiás", -16.39f, 49.07f, 0, 6},
                 {233, "Uirapurú", -14.28f, 49.92f, 0, 6},
                 {241, "Vila Boa", -15.04f, 47.06f, 0, 6},
                 {242, "Vila Propício", -15.45f, 48.89f, 744, 6}},
        .zoneCounts = {0, 0, 0, 13, 0, 209, 20, 0},
        .lat = {-19.07f, -13.04f}, .lon = {46.11f, 53.2f}, .alt = {0, 1189},
        .extremes = {.north = {54}, .south = {115}, .east = {133}, .west = {202}, .high = {70},
                     .low = {20, 127, 145, 208, 227, 233, 241}},
        .alt0 = {20, 127, 145, 208, 227, 233, 241}, .alt0Complete = true,
        .uniquePositions = true,
        .alphabetical = true, .outOfOrder = {{88, 89}},
    };
}

TEST(Goias, EveryFactHolds) { checkUnit(goias()); }

// No name repeats, and U+0081 is the only character outside ASCII that is not
// an accented Latin letter.
TEST(Goias, NamesTakenTogether)
{
    const auto names = loadedNames(AUF09);
    EXPECT_TRUE(namesDistinct(names));
    EXPECT_EQ(accentedLetters(names), "\xC2\x81" "Ááâãçéêíóôõú");
}

// Entry 17 is ten characters, "Anhang", the control character U+0081, "era",
// stored as they are and written to the export file with U+0081 as the byte 0x81.
TEST(Goias, ControlCharacterKeptToTheExport)
{
    State s;
    AUF09(s);
    EXPECT_EQ(s.Munic[17], std::string("Anhang\xC2\x81") + "era");
    EXPECT_EQ(s.Munic[17].size(), 11u);  // ten characters, U+0081 being two bytes
    const std::string text = exportText(s);
    const std::string line = std::string("\r\n\"Anhang\x81") + "era\",-18.34,48.22,561,6\r\n";
    EXPECT_NE(text.find(line), std::string::npos);
}

}  // namespace
