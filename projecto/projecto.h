#pragma once
// The design search: for a wanted inductance at a frequency, the coils that
// meet it and the user's limits and are best by the chosen objective, over
// core diameters, wires, spacings and single- or multi-layer construction.
// Plain C++17, on top of the coil analysis and the Calculate command.
//
// Every coil the search hands back is a coil as a user would type it: a
// classic mode (L1camada or LVcamadas) and four field texts the window's
// fields can hold. Its figures are the analysis of the report those texts
// produce, and its exact inductance at the frequency is within 0.5 % of the
// target (never the classic formula's).

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analise.h"
#include "campos.h"

namespace nuvelta::projecto {

// What the search ranks by.
enum class Objectivo {
    Q,       // the highest Q aparente at the frequency
    Volume,  // the smallest volume with Q aparente at least qMinimo
    Fio,     // the least copper (with one wire: the shortest wire, the lowest R_dc)
};

// A wire of the list: its copper and its diameter over the enamel. The pitch
// (and the field Dfio) takes the overall diameter; the losses the copper.
struct Fio {
    std::string nome;        // "AWG 20", "SWG 22", "0.5 mm"
    double cobre_mm = 0;
    double exterior_mm = 0;
};

// The user's limits; an empty one does not apply.
struct Limites {
    std::optional<double> diametroExterior_mm;  // the coil's outer diameter
    std::optional<double> comprimento_mm;       // the winding's length along the axis
    std::optional<double> volume_cm3;           // the cylinder the winding fills
    std::optional<double> rcc_ohm;              // DC resistance
    std::optional<double> fio_m;                // wire length
    std::optional<double> qMinimo;              // Q aparente at least this
    double margemRessonancia = 3;               // f ≤ SRF / k, where the analysis gives the SRF
};

// The single-layer grids; left empty, the search lays out its own.
struct Grelhas {
    std::vector<double> nucleos_mm;     // core diameters
    std::vector<double> razoesPasso;    // pitch over the wire's overall diameter (≥ 1)
};

struct Pedido {
    double indutancia_H = 0;
    analise::Condicoes condicoes;       // frequency, former, ends
    Objectivo objectivo = Objectivo::Q;
    Limites limites;
    std::vector<Fio> fios;
    bool umaCamada = true;
    bool variasCamadas = true;
    Grelhas grelhas;
    int melhores = 10;                  // how many coils to hand back
    int tarefas = 0;                    // worker threads; 0: one per core
    bool refinar = true;                // search again, finer, around the best
};

// One coil found.
struct Candidato {
    std::string modo;                   // "L1camada" or "LVcamadas"
    TextosCampos entradas;              // its four field texts, decimal point '.'
    std::string fio;                    // the wire's name in the list
    double cobre_mm = 0;
    double dfio_mm = 0;                 // the field Dfio: the overall diameter
    double dnucleo_mm = 0;
    double espacamento_mm = 0;          // between turns along the axis (0 in layers)
    double espiras = 0;
    int camadas = 1;
    double comprimento_mm = 0;          // the winding along the axis
    double diametroExterior_mm = 0;
    double volume_cm3 = 0;
    double fio_m = 0;
    double cobre_cm3 = 0;               // copper in the wire
    double L_exacta_H = 0;              // low frequency
    std::optional<double> L_frequencia_H;  // at the frequency, where the analysis gives it
    std::optional<double> Q;
    std::optional<double> Q_aparente;
    std::optional<double> f_ressonancia_Hz;
    double R_cc_ohm = 0;
    double custo = 0;                   // the objective as ranked: lower is better

    // The inductance the target was met with: at the frequency, or the
    // low-frequency exact one where the analysis gives none at the frequency.
    double indutanciaAlvo_H() const { return L_frequencia_H.value_or(L_exacta_H); }
};

// The limits of a request.
enum class Limite { DiametroExterior, Comprimento, Volume, Rcc, Fio, QMinimo, MargemRessonancia };

// When no coil meets everything: why, as data the front ends word.
enum class Causa {
    Limite,          // `limite` binds: `melhor` is how near a coil comes to it
    Ressonancia,     // every coil of the inductance within the limits resonates
                     // below `ressonanciaMaxima_Hz`, short of the margin
    QVariasCamadas,  // the objective needs Q aparente, which the analysis does
                     // not give for coils in layers, and only those were asked for
    SemQAparente,    // coils within the limits, none with a Q aparente (its
                     // uncertainty would pass 100 %)
    Nenhuma,         // no coil of the space reaches the inductance within the
                     // limits, even relieving one of them at a time
};

struct Impedimento {
    Causa causa = Causa::Nenhuma;
    std::optional<Limite> limite;       // with Causa::Limite
    // The nearest figure to the limit, in the limit's unit: a coil's (found by
    // the search with the other limits kept) or, with `cota`, a bound no coil
    // can pass (the least any coil of the inductance within the other limits
    // needs, or for Q the most it can give).
    std::optional<double> melhor;
    bool cota = false;
    bool outrosLimites = true;          // the bound holds for coils within the other limits
                                        // (false: for any coil of the inductance, even
                                        // relieving each limit alone would not do)
    // With Causa::Ressonancia: the highest self-resonance any coil of the
    // inductance within the limits can reach (the bound), and the least the
    // margin asks for (the frequency times the margin).
    std::optional<double> ressonanciaMaxima_Hz;
    double ressonanciaPedida_Hz = 0;
};

struct Resultado {
    std::vector<Candidato> melhores;    // best first
    std::vector<Candidato> pareto;      // Q aparente against volume, by volume
    long long geometrias = 0;           // candidate geometries examined (some ruled out by an
                                        // estimate before they are solved)
    // Of the coils analysed (the search skips the analysis of coils that
    // could not rank, so these vary with the threads): those that met the
    // target, and those that met every limit too.
    long long noAlvo = 0;
    long long viaveis = 0;
    bool cancelado = false;             // stopped early: `melhores` and `pareto` are a partial
                                        // result, and `impedimento` is empty
    bool porCota = false;               // answered from the bounds, without a search
    bool camadasDeFora = false;         // coils in layers were asked for but left out: the
                                        // objective needs Q aparente, which the analysis
                                        // does not give for them
    std::optional<Impedimento> impedimento;  // when there is no coil to show
};

// Progress, from the calling thread: called now and then with the share of
// the whole search done (0 to 1, never going back, 1 once at the end) and the
// candidate geometries examined so far. `cancelar`, when set, stops the
// search early (the result then holds what was found so far, `cancelado`
// true, and no verdict on the limits).
struct Acompanhamento {
    std::function<void(double fraccao, long long geometrias)> progresso;
    const std::atomic<bool>* cancelar = nullptr;
};

Resultado procura(const Pedido& pedido, const Acompanhamento& acompanhamento = {});

// The conditions a coil found is analysed at: the request's, with its wire's
// copper under the enamel (what --cobre gives nuvelta-calc --analise, and the
// analysis window's copper field). Its figures are those of this analysis.
analise::Condicoes condicoesDoCandidato(const Candidato& c, const analise::Condicoes& pedidas);

// The value a limit measures on a coil, in the limit's unit; empty where the
// coil has no such figure.
std::optional<double> medidaDoLimite(const Candidato& c, Limite l, const Pedido& pedido);

}  // namespace nuvelta::projecto
