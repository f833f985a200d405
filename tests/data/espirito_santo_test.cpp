// Espírito Santo: 77 municipalities in zones 3, 5 and 8; one name lacks a letter.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Unit 8 is checked with facts built inline. The zone histogram puts 6 entries in zone 3, 19 in
// zone 5 and 52 in zone 8, which adds up to 77. The allowed break {2, 3} is "aguiabranca" before
// "aguadoce", since i comes after a. No entry is at altitude 0, and the lowest altitude, 2, is
// shared by entries 7, 20, 28 and 56.
TEST(EspiritoSanto, EveryFactHolds)
{
    checkUnit({
        .load = AUF08, .count = 77, .contAfter = 78,
        .names = {{1, "Afonso Cláudio"},
                  {2, "Águia Branca"},
                  {3, "Água Doce do Norte"},
                  {39, "Jernimo Monteiro"},
                  {77, "Vitória"}},
        .main = {{16, "Cachoeiro de Itapemirim", 8, "FIJK"},
                 {20, "Conceição da Barra", 8, "FIJ"},
                 {42, "Linhares", 8, "FIJ"},
                 {67, "São Mateus", 8, "FIJ"},
                 {77, "Vitória", 8, "FIJ"}},
        .rows = {{1, "Afonso Cláudio", -20.07f, 41.12f, 370, 5},
                 {7, "Anchieta", -20.8f, 40.64f, 2, 8},
                 {8, "Apiacá", -21.15f, 41.57f, 70, 5},
                 {15, "Brejetuba", -20.14f, 41.29f, 780, 5},
                 {20, "Conceição da Barra", -18.59f, 39.73f, 2, 8},
                 {24, "Dores do Rio Preto", -20.69f, 41.84f, 770, 3},
                 {28, "Guarapari", -20.67f, 40.49f, 2, 8},
                 {39, "Jernimo Monteiro", -20.79f, 41.39f, 110, 5},
                 {54, "Pedro Canário", -18.02f, 40.15f, 140, 8},
                 {56, "Piúma", -20.84f, 40.72f, 2, 8},
                 {77, "Vitória", -20.32f, 40.34f, 3, 8}},
        .zoneCounts = {0, 0, 6, 0, 19, 0, 0, 52},
        .lat = {-21.15f, -18.02f}, .lon = {39.73f, 41.84f}, .alt = {2, 780},
        .extremes = {.north = {54}, .south = {8}, .east = {20}, .west = {24}, .high = {15},
                     .low = {7, 20, 28, 56}},
        .alt0 = {}, .alt0Complete = true,
        .uniquePositions = true,
        .alphabetical = true, .outOfOrder = {{2, 3}},
    });
}

// The names are loaded once and checked together, both for repeats and for the characters outside
// ASCII they use.
TEST(EspiritoSanto, NamesTakenTogether)
{
    const auto names = loadedNames(AUF08);
    EXPECT_TRUE(namesDistinct(names));
    // The nine characters must be exactly the non-ASCII ones found across all 77 names. A new
    // accented letter, or a lost one, changes the string.
    EXPECT_EQ(accentedLetters(names), "Ááâãçéíóú");
}

}  // namespace
