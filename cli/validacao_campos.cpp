#include "validacao_campos.h"

namespace nuvelta {

namespace {

const char* const kCampos[] = {"IndNAlt", "Dnucleo", "Dfio", "EspComp"};
const char* const kArgumentos[] = {"INDNALT", "DNUCLEO", "DFIO", "ESPCOMP"};

bool digitoOuSeparador(QChar c) { return (c >= u'0' && c <= u'9') || c == u'.' || c == u','; }

// The text as given, with control characters made visible and a long text
// cut short, so that one bad argument cannot flood the terminal.
QString mostra(const QString& texto) {
    constexpr int kMaximo = 40;
    QString s;
    for (QChar c : QStringView(texto).left(kMaximo)) {
        if (c.category() == QChar::Other_Control) {
            s += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        } else {
            s += c;
        }
    }
    if (texto.size() > kMaximo) s += QStringLiteral("… (%1 caracteres)").arg(texto.size());
    return s;
}

}  // namespace

bool textoQueUmCampoAceita(const QString& texto) {
    for (QChar c : texto) {
        if (!digitoOuSeparador(c)) return false;
    }
    return true;
}

QString motivoTextoRecusado(const QString& texto) {
    QString motivo = QStringLiteral("não pode ser \"%1\": um campo só aceita os algarismos 0 a 9, o ponto e "
                                    "a vírgula.")
                         .arg(mostra(texto));
    if (texto.startsWith(u'-')) motivo += QStringLiteral(" Os valores não têm sinal.");
    return motivo;
}

QStringList camposRecusados(const QStringList& textos) {
    QStringList linhas;
    for (int i = 0; i < textos.size() && i < 4; ++i) {
        if (textoQueUmCampoAceita(textos[i])) continue;
        linhas << QStringLiteral("%1 (argumento %2) %3")
                      .arg(QLatin1String(kCampos[i]), QLatin1String(kArgumentos[i]), motivoTextoRecusado(textos[i]));
    }
    return linhas;
}

QString dicaNumeroNegativo(const QStringList& argumentos) {
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QLatin1String("--")) break;
        if (a.size() >= 2 && a.startsWith(u'-') && digitoOuSeparador(a[1])) {
            return QStringLiteral("\"%1\" foi lido como opção: um texto começado por '-' só se "
                                  "dá depois de -- (nuvelta-calc -- MODO ...), e os campos só "
                                  "aceitam números sem sinal.")
                .arg(mostra(a));
        }
    }
    return {};
}

}  // namespace nuvelta
