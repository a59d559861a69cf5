#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "analise/escolha_ficheiro.h"

namespace nuvelta::ui {

namespace {

QString& ultimaPasta() {
    static QString pasta;
    return pasta;
}

}  // namespace

QString EscolhaFicheiroQt::ondeGuardar(QWidget* pai, const QString& titulo, const QString& sugestao,
                                       const QString& filtros) {
    // Qt answers with '/' everywhere; the path is shown to the user as the
    // system writes it (backslashes on Windows).
    return QDir::toNativeSeparators(QFileDialog::getSaveFileName(pai, titulo, sugestao, filtros));
}

QString EscolhaFicheiroQt::qualAbrir(QWidget* pai, const QString& titulo, const QString& filtros) {
    return QDir::toNativeSeparators(QFileDialog::getOpenFileName(pai, titulo, ultimaPasta(), filtros));
}

QString sugestaoGuardar(const QString& nome) {
    QString pasta = ultimaPasta();
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) {
        const bool tabela = nome.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
        pasta = QStandardPaths::writableLocation(tabela ? QStandardPaths::DocumentsLocation
                                                        : QStandardPaths::PicturesLocation);
        if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) pasta = QDir::homePath();
    }
    return QDir(pasta).filePath(nome);
}

void lembraPasta(const QString& caminho) { ultimaPasta() = QFileInfo(caminho).absolutePath(); }

}  // namespace nuvelta::ui
