#pragma once
// The loaders: one per unit, AUF01 to AUF27 by unit index. Each fills entries
// 1 to n of the current-state table with its unit's municipalities, sets NCid
// to n and leaves the entries above n as they were. Minas Gerais and São Paulo
// are loaded in two routines; AUF13 and AUF25 call their continuations.
#include "mainwindow/state.h"

void AUF01(State& s);  // Acre, 22
void AUF02(State& s);  // Alagoas, 101
void AUF03(State& s);  // Amapá, 16
void AUF04(State& s);  // Amazonas, 62
void AUF05(State& s);  // Bahia, 415
void AUF06(State& s);  // Ceará, 184
void AUF07(State& s);  // Distrito Federal, 1
void AUF08(State& s);  // Espírito Santo, 77
void AUF09(State& s);  // Goiás, 242
void AUF10(State& s);  // Maranhão, 217
void AUF11(State& s);  // Mato Grosso, 126
void AUF12(State& s);  // Mato Grosso do Sul, 77
void AUF13(State& s);  // Minas Gerais, 853: entries 1 to 423, then AUF13a
void AUF13a(State& s); // Minas Gerais, entries 424 to 853; only AUF13 calls it
void AUF14(State& s);  // Pará, 143
void AUF15(State& s);  // Paraíba, 223
void AUF16(State& s);  // Paraná, 399
void AUF17(State& s);  // Pernambuco, 185
void AUF18(State& s);  // Piauí, 221
void AUF19(State& s);  // Rio de Janeiro, 91
void AUF20(State& s);  // Rio Grande do Norte, 166
void AUF21(State& s);  // Rio Grande do Sul, 486
void AUF22(State& s);  // Rondônia, 51
void AUF23(State& s);  // Roraima, 15
void AUF24(State& s);  // Santa Catarina, 293
void AUF25(State& s);  // São Paulo, 645: entries 1 to 362, then AUF25a
void AUF25a(State& s); // São Paulo, entries 363 to 645; only AUF25 calls it
void AUF26(State& s);  // Sergipe, 75
void AUF27(State& s);  // Tocantins, 139

using Loader = void (*)(State&);

// The loader of unit uf (1 to 27); nullptr for any other value.
Loader loaderFor(int uf);
