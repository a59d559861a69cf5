#pragma once
// One soak run: a started window, a random source from a fixed seed, a table
// of event kinds with their weights, the model of what the window should
// show, and the log of the last events for the failure message.

#include <QLocale>
#include <QRandomGenerator>
#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "calcular.h"
#include "janela_teste.h"
#include "soak/modelo.h"

namespace soak {

class Corrida {
public:
    Corrida(const QLocale& locale, quint32 semente);

    bool activa() const { return t_.activa; }
    const QString& Separador() const { return separador_; }

    // Runs `eventos` events, checking the window after each one; an empty
    // result means every check held, else it says what failed, with the
    // seed, the event number and the last events.
    QString executa(int eventos);
    // How many events of each kind ran.
    QString resumo() const;

    int relatorios = 0, avisos = 0, beeps = 0, notasAbertas = 0;
    double rssAposAquecimento = 0, rssFinal = 0, heapAposAquecimento = 0, heapFinal = 0;

private:
    using Evento = bool (Corrida::*)();
    struct Tipo {
        const char* nome;
        int peso;
        Evento faz;  // false when it cannot happen now (then another is drawn)
    };
    static const std::vector<Tipo>& tipos();

    // Events (eventos.cpp).
    bool digito();
    bool ponto() { return tecla(u'.'); }
    bool virgula() { return tecla(u','); }
    bool letra();
    bool apaga();
    bool del();
    bool cursor();
    bool seleccionaTudo();
    bool desfaz();
    bool cola();
    bool metodoEntrada();
    bool clicaCampo();
    bool escreveNumero();
    bool opcao();
    bool unidade();
    bool calcular();
    bool enter();
    bool tabulacao();
    bool clicaFrame2();
    bool consideracoes();
    bool fechaNotas();

    bool tecla(QChar c);
    void esperaCalcular();
    void verificaNotasAbertas();

    // The user's hands.
    int sorteia(int n) { return int(rng_.bounded(n)); }
    nuvelta::ui::CampoNumerico* campoComFoco();
    void activaJanela();
    void clica(QWidget* w, QPoint onde);
    void fechaTodasAsNotas();
    void regista(const QString& descricao) { descricao_ = descricao; }

    // Checks (verificacao.cpp).
    QString verifica();
    int contaNotas(const char* nome) const;
    int contaJanelasPrincipais() const;
    QString contexto(int evento) const;

    JanelaTeste t_;
    QLocale locale_;
    QRandomGenerator rng_;
    quint32 semente_;
    QString separador_;
    std::array<nuvelta::ui::CampoNumerico*, 4> campos_{};
    Modelo modelo_;
    int janelasAposAquecimento_ = 0;

    // What the current event expects besides the model.
    QString descricao_;
    std::vector<nuvelta::Aviso> avisosEsperados_;
    std::optional<int> beepsEsperados_;  // unset: not checked
    std::optional<nuvelta::TextosCampos> camposEsperados_;
    QWidget* focoEsperado_ = nullptr;
    QString falha_;

    std::deque<QString> ultimos_;
    std::vector<int> contagem_;
};

}  // namespace soak
