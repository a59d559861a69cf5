#include "projecto/modelo_candidatos.h"

#include <algorithm>

#include "texto_analise.h"
#include "texto_numero.h"

namespace nuvelta::ui {

namespace {

namespace an = nuvelta::analise;
using nuvelta::projecto::Candidato;

QString texto(const std::string& s) { return QString::fromStdString(s); }

QString algarismos(double v, int n, char sep) { return texto(redaccao::textoAlgarismos(v, n, sep)); }

QString opcional(const std::optional<double>& v, int n, char sep, double escala = 1) {
    return v ? algarismos(*v * escala, n, sep) : QStringLiteral("—");
}

// What a sort compares: figures that are not available go last.
QVariant numero(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(-1e300); }

}  // namespace

ModeloCandidatos::ModeloCandidatos(char separador, QObject* parent)
    : QAbstractTableModel(parent), separador_(separador) {}

void ModeloCandidatos::define(std::vector<Candidato> candidatos) {
    beginResetModel();
    candidatos_ = std::move(candidatos);
    endResetModel();
}

int ModeloCandidatos::rowCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : static_cast<int>(candidatos_.size());
}

int ModeloCandidatos::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : NumColunas; }

QVariant ModeloCandidatos::data(const QModelIndex& i, int papel) const {
    if (!i.isValid() || i.row() >= rowCount()) return {};
    const Candidato& c = candidatos_[std::size_t(i.row())];
    const char s = separador_;
    if (papel == Qt::TextAlignmentRole)
        return int((i.column() <= Fio || i.column() == Modo ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (papel == Qt::DisplayRole || papel == Qt::AccessibleTextRole) {
        switch (i.column()) {
            case Modo: return texto(c.modo);
            case Entradas: {
                // As a user of this separator types them.
                QString e = texto(c.entradas.IndNAlt + "  " + c.entradas.Dnucleo + "  " + c.entradas.Dfio + "  " +
                                  c.entradas.EspComp);
                return e.replace(u'.', QChar::fromLatin1(s));
            }
            case Fio: return texto(c.fio).replace(u'.', QChar::fromLatin1(s));
            case DiametroExterior: return algarismos(c.diametroExterior_mm, 3, s);
            case Comprimento: return algarismos(c.comprimento_mm, 3, s);
            case Volume: return algarismos(c.volume_cm3, 3, s);
            case Espiras:
                return texto(textoNumero(c.espiras, s)) +
                       (c.camadas > 1 ? QStringLiteral(" em %1 camadas").arg(c.camadas) : QString());
            case FioM: return algarismos(c.fio_m, 3, s);
            case Indutancia: return texto(redaccao::textoIndutancia(c.indutanciaAlvo_H(), s));
            case Q: return opcional(c.Q, 3, s);
            case QAparente: return opcional(c.Q_aparente, 3, s);
            case Ressonancia: return c.f_ressonancia_Hz ? texto(redaccao::textoFrequencia(*c.f_ressonancia_Hz, s)) : QStringLiteral("—");
            case Rcc: return texto(redaccao::textoResistencia(c.R_cc_ohm, s));
        }
    }
    if (papel == Qt::UserRole) {
        switch (i.column()) {
            case Modo: return texto(c.modo);
            case Entradas: return texto(c.entradas.IndNAlt + ' ' + c.entradas.Dnucleo);
            case Fio: return c.dfio_mm;
            case DiametroExterior: return c.diametroExterior_mm;
            case Comprimento: return c.comprimento_mm;
            case Volume: return c.volume_cm3;
            case Espiras: return c.espiras;
            case FioM: return c.fio_m;
            case Indutancia: return c.indutanciaAlvo_H();
            case Q: return numero(c.Q);
            case QAparente: return numero(c.Q_aparente);
            case Ressonancia: return numero(c.f_ressonancia_Hz);
            case Rcc: return c.R_cc_ohm;
        }
    }
    return {};
}

QVariant ModeloCandidatos::headerData(int seccao, Qt::Orientation orientacao, int papel) const {
    if (papel != Qt::DisplayRole) return {};
    if (orientacao == Qt::Vertical) return seccao + 1;
    static const char* const nomes[NumColunas] = {
        "Entradas", "Fio", "Q aparente", "Volume (cm³)", "Ø ext. (mm)", "Comp. (mm)", "Espiras",
        "Fio (m)", "R cc", "Ressonância", "Q", "L", "Modo"};
    return QString::fromUtf8(nomes[seccao]);
}

}  // namespace nuvelta::ui
