#pragma once
// The coil a report describes, as the analysis sees it: every turn's place and
// the wire. This is the one place where the report's numbers become a
// geometry (the README states the same rules).
//
// One layer: the turns' centres lie on a helix of diameter D = Dnucleo + Dfio,
// at a pitch p = Dfio + spacing (turns from inductance) or winding length / N
// (inductance from turns); the current sheet is l = N·p long; the wire is
// N·√((πD)² + p²) long and its conductor is Dfio across.
//
// Several layers: the report's layers (full layers of T turns, a partly filled
// last one where the report has it); layer j's turn centres at radius
// Dnucleo/2 + Dfio/2 + j·0.866·Dfio, turns at an axial pitch of Dfio, every
// other layer shifted by half a wire diameter into the hollows of the one
// below.

#include <vector>

#include "grandezas.h"

namespace nuvelta::analise {

// One layer of a multi-layer winding.
struct Camada {
    double raio_m = 0;     // radius to the turn centres
    int espiras = 0;       // turns in this layer
    double z0_m = 0;       // axial position of its first turn's centre
};

struct Geometria {
    bool variasCamadas = false;
    double espiras = 0;        // N (may hold a half turn on one layer)
    double dFio_m = 0;         // conductor diameter d
    double fio_m = 0;          // wire length

    // One layer.
    double D_m = 0;            // helix diameter to the turn centres
    double passo_m = 0;        // pitch p
    double comprimento_m = 0;  // current-sheet length l = N·p

    // Several layers, innermost first; turns at an axial pitch of dFio_m.
    std::vector<Camada> camadas;
    double largura_m = 0;      // winding width, as the report gives it
    double altura_m = 0;       // winding height, as the report gives it
};

// The coil of a report. Its turns must be positive (a report of 0 turns has no
// coil to analyse: the caller says so instead).
Geometria geometriaDe(const Grandezas& g);

}  // namespace nuvelta::analise
