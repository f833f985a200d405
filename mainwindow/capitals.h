#pragma once
// The capitals of the 27 units, by unit index, as the window marks them on
// the map and lists them: the window's own table, not the loaders' data.
#include <cstdint>
#include <string>

#include "mainwindow/state.h"

struct Capitals {
    Table<std::string, kUnits> CapNome;  // with a blank before and after
    Table<float, kUnits> CapLat;         // degrees, negative south
    Table<float, kUnits> CapLon;         // degrees west, positive
    Table<int16_t, kUnits> CapZona;
};

// Writes the 27 entries, in unit-index order.
inline void fillCapitals(Capitals& c)
{
    struct Row {
        const char* nome;
        float lat, lon;
        int16_t zona;
    };
    static constexpr Row rows[kUnits] = {
        {" Rio Branco ", -9.97f, 67.81f, 8},    {" Maceió ", -9.66f, 35.73f, 8},
        {" Macapá ", -0.04f, 51.06f, 8},        {" Manaus ", -3.1f, 60.02f, 8},
        {" Salvador ", -12.97f, 38.51f, 8},     {" Fortaleza ", -3.72f, 38.54f, 8},
        {" Brasília ", -15.77f, 47.92f, 4},     {" Vitória ", -20.32f, 40.34f, 8},
        {" Goiânia ", -16.67f, 49.25f, 6},      {" São Luís ", -2.52f, 44.3f, 8},
        {" Cuiabá ", -15.59f, 56.09f, 7},       {" Campo Grande ", -20.44f, 54.64f, 6},
        {" Belo Horizonte ", -19.92f, 43.94f, 3}, {" Belém ", -1.45f, 48.5f, 8},
        {" João Pessoa ", -7.11f, 34.86f, 8},   {" Curitiba ", -25.42f, 49.27f, 1},
        {" Recife ", -8.05f, 34.88f, 8},        {" Teresina ", -5.09f, 42.8f, 7},
        {" Rio de Janeiro ", -22.9f, 43.2f, 8}, {" Natal ", -5.79f, 35.21f, 8},
        {" Porto Alegre ", -30.03f, 51.22f, 3}, {" Porto Velho ", -8.76f, 63.9f, 8},
        {" Boa Vista ", 2.82f, 60.67f, 8},      {" Florianópolis ", -27.59f, 48.54f, 3},
        {" São Paulo ", -23.54f, 46.64f, 3},    {" Aracajú ", -10.91f, 37.07f, 8},
        {" Palmas ", -10.21f, 48.36f, 7},
    };
    for (int i = 1; i <= kUnits; ++i) {
        c.CapNome[i] = rows[i - 1].nome;
        c.CapLat[i] = rows[i - 1].lat;
        c.CapLon[i] = rows[i - 1].lon;
        c.CapZona[i] = rows[i - 1].zona;
    }
}
