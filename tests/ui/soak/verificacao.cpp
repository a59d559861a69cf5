// The checks made after every event of the soak run.

#include "soak/corrida.h"
#include "soak/descricao.h"

using nuvelta::Aviso;
using nuvelta::ui::CampoNumerico;
using nuvelta::ui::PainelResultados;

namespace soak {

namespace {

const QColor kBranco(0xFF, 0xFF, 0xFF);
const QColor kPreto(0x00, 0x00, 0x00);

}  // namespace

QString Corrida::verifica() {
    if (!falha_.isEmpty()) return falha_;
    const auto& c = t_.c();
    const auto& e = t_.estado();

    // Fields: within their limits, and only digits and the separator when
    // it is known.
    const QChar sep = separador_ == QLatin1String("ponto")     ? u'.'
                      : separador_ == QLatin1String("virgula") ? u','
                                                               : QChar();
    for (CampoNumerico* campo : campos_) {
        const QString texto = campo->text();
        if (texto.size() > campo->limite())
            return QStringLiteral("%1 holds \"%2\", over its limit of %3")
                .arg(campo->objectName(), texto)
                .arg(campo->limite());
        if (!sep.isNull())
            for (QChar ch : texto)
                if (!ch.isDigit() && ch != sep)
                    return QStringLiteral("%1 holds \"%2\" with separator %3")
                        .arg(campo->objectName(), texto, separador_);
    }
    if (camposEsperados_) {
        const nuvelta::TextosCampos agora{
            c.IndNAlt->text().toStdString(), c.Dnucleo->text().toStdString(),
            c.Dfio->text().toStdString(), c.EspComp->text().toStdString()};
        if (!(agora == *camposEsperados_))
            return QStringLiteral("the fields changed unexpectedly under Calcular");
    }

    // Mode.
    if (e.Modo != modelo_.Modo())
        return QStringLiteral("Modo is %1, expected %2").arg(e.Modo, modelo_.Modo());

    // Ring of panes: the counter, the white pane it names, what each pane
    // shows, and the stored report.
    const std::array<PainelResultados*, 3> p{c.Resulta1, c.Resulta2, c.Resulta3};
    if (e.anel.Contador < 0 || e.anel.Contador > 3)
        return QStringLiteral("Contador is %1").arg(e.anel.Contador);
    if (e.anel.Contador != modelo_.Contador)
        return QStringLiteral("Contador is %1, expected %2")
            .arg(e.anel.Contador)
            .arg(modelo_.Contador);
    for (int i = 0; i < 3; ++i) {
        const bool branco = p[i]->fundo() == kBranco;
        if (branco != (e.anel.Contador == i + 1))
            return QStringLiteral("Resulta%1 is %2 with Contador %3")
                .arg(i + 1)
                .arg(branco ? QStringLiteral("white") : QStringLiteral("not white"))
                .arg(e.anel.Contador);
        if (textos(p[i]) != modelo_.paineis[i])
            return QStringLiteral("Resulta%1 shows [%2 ], expected [%3 ]")
                .arg(i + 1)
                .arg(emTexto(textos(p[i])), emTexto(modelo_.paineis[i]));
        if (!branco)
            for (const auto& l : p[i]->linhas())
                if (l.negrito || l.cor != kPreto)
                    return QStringLiteral("Resulta%1 reprints \"%2\" not plain black")
                        .arg(i + 1)
                        .arg(l.texto);
    }
    if (e.anel.Historico != modelo_.Historico)
        return QStringLiteral("Historico is \"%1\", expected \"%2\"")
            .arg(e.anel.Historico, modelo_.Historico);
    if (e.anel.Contador > 0) {
        PainelResultados* activo = p[e.anel.Contador - 1];
        if (e.anel.PicActual != activo)
            return QStringLiteral("PicActual is not Resulta%1").arg(e.anel.Contador);
        if (textos(activo).join(kCRLF) != e.anel.Historico)
            return QStringLiteral("Historico differs from the report in the white pane");
    }
    if (c.Frame2->isVisible() != modelo_.Frame2)
        return QStringLiteral("Frame2 is %1").arg(c.Frame2->isVisible() ? "shown" : "hidden");

    // Notices and beeps.
    for (const Aviso& a : t_.gravador.avisos)
        if (a.texto.empty() || a.titulo.empty())
            return QStringLiteral("a notice with an empty text or title: %1").arg(emTexto({a}));
    if (t_.gravador.avisos != avisosEsperados_)
        return QStringLiteral("notices %1, expected %2")
            .arg(emTexto(t_.gravador.avisos), emTexto(avisosEsperados_));
    if (beepsEsperados_ && t_.gravador.beeps != *beepsEsperados_)
        return QStringLiteral("%1 beeps, expected %2").arg(t_.gravador.beeps).arg(*beepsEsperados_);

    // Focus after commands.
    if (focoEsperado_ && t_.janela->focusWidget() != focoEsperado_)
        return QStringLiteral("focus in %1, expected %2")
            .arg(t_.janela->focusWidget() ? t_.janela->focusWidget()->objectName()
                                          : QStringLiteral("nothing"),
                 focoEsperado_->objectName());

    // Windows: at most one of each notes window, and no others piling up.
    if (contaNotas("About1") > 1 || contaNotas("About2") > 1)
        return QStringLiteral("%1 About1 and %2 About2 open")
            .arg(contaNotas("About1"))
            .arg(contaNotas("About2"));
    if (janelasAposAquecimento_ > 0 && contaJanelasPrincipais() > janelasAposAquecimento_)
        return QStringLiteral("%1 top-level windows besides the notes, %2 after warm-up")
            .arg(contaJanelasPrincipais())
            .arg(janelasAposAquecimento_);
    return {};
}

int Corrida::contaNotas(const char* nome) const {
    const QWidgetList janelas = QApplication::topLevelWidgets();
    return int(std::count_if(janelas.begin(), janelas.end(), [nome](const QWidget* w) {
        return w->objectName() == QLatin1String(nome);
    }));
}

int Corrida::contaJanelasPrincipais() const {
    return int(QApplication::topLevelWidgets().size()) - contaNotas("About1") -
           contaNotas("About2");
}

}  // namespace soak
