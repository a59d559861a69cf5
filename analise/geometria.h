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
// below. The wire is each layer's turns times √((2πr)² + Dfio²) (in closed
// form, without the pitch's share of 10⁻⁴ or less, beyond kCamadasMax layers).
// The report's own width and height are kept for the uniform-current model.
// LVcamadas reports full layers only; NVcamadas may add a partly filled one.
//
// Fractional turns. A report may state half turns. One layer: N is used as it
// is (l = N·p, the wire N turns long, Rosa's k_m from Knight's fit, which is
// continuous in N). Several layers: the half turn goes on the last layer, after
// its whole turns, as a fraction of a turn (`Camada::fraccao`); the winding
// sum counts it as a ring carrying the current over half its circumference
// (indutancia/soma_espiras.h).
//
// Very large windings: the layers are listed up to kCamadasMax; beyond that
// `camadas` stays empty and the winding is described by its innermost radius,
// its turns per layer and its turns alone (the exact inductance then uses the
// uniform-current model of the winding's own cells, indutancia/indutancia_exacta.h).

#include <vector>

#include "forma_multicamada.h"  // kEntreCamadas: layer to layer, in wire diameters
#include "grandezas.h"

namespace nuvelta::analise {

// One layer of a multi-layer winding.
struct Camada {
    double raio_m = 0;     // radius to the turn centres
    int espiras = 0;       // whole turns in this layer
    double z0_m = 0;       // axial position of its first turn's centre
    double fraccao = 0;    // a fraction of a turn after the whole ones (0 or 0.5)
};

// A layer's turns as positions along the axis in half pitches: whole turns at
// o, o + 2, …, o + 2(n − 1), and a fraction f of a turn at o + 2n. The
// turn-by-turn sums (inductance and field) walk the layers so.
struct Fila {
    double raio;
    long long o;
    long long n;
    double f;
    long long total() const { return n + (f > 0 ? 1 : 0); }
    double peso(long long i) const { return i < n ? 1.0 : f; }
    long long pos(long long i) const { return o + 2 * i; }
};
Fila filaDe(const Camada& camada, double passo);

// The most layers listed one by one.
constexpr double kCamadasMax = 100000;

struct Geometria {
    bool variasCamadas = false;
    double espiras = 0;        // N (may hold a half turn on one layer)
    double dFio_m = 0;         // conductor diameter d
    double fio_m = 0;          // wire length

    double D_m = 0;            // helix diameter to the turn centres (several
                               // layers: the innermost layer's)
    double passo_m = 0;        // axial pitch p (several layers: dFio_m)

    // One layer.
    double comprimento_m = 0;  // current-sheet length l = N·p

    // Several layers, innermost first; turns at an axial pitch of dFio_m.
    std::vector<Camada> camadas;  // empty beyond kCamadasMax layers
    double espirasPorCamada = 0;  // turns on a full layer
    double dNucleo_m = 0;      // core diameter
    double largura_m = 0;      // winding width, as the report gives it
    double altura_m = 0;       // winding height, as the report gives it
};

// The coil of a report. Its turns must be positive (a report of 0 turns has no
// coil to analyse: the caller says so instead).
Geometria geometriaDe(const Grandezas& g);

}  // namespace nuvelta::analise
