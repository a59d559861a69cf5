#pragma once
// Where to save a file: the program asks with a file dialog; tests answer
// with a path of their own, so that no test waits on a real dialog.

#include <QString>

class QWidget;

namespace nuvelta::ui {

class EscolhaFicheiro {
public:
    virtual ~EscolhaFicheiro() = default;
    // The path the user chose, or empty when they cancelled. `sugestao` is
    // where the dialog starts; `filtros` as QFileDialog takes them, e.g.
    // "Imagem PNG (*.png);;Desenho SVG (*.svg)".
    virtual QString ondeGuardar(QWidget* pai, const QString& titulo, const QString& sugestao,
                                const QString& filtros) = 0;
    // The file the user chose to open, or empty when they cancelled.
    virtual QString qualAbrir(QWidget* pai, const QString& titulo, const QString& filtros) {
        (void)pai;
        (void)titulo;
        (void)filtros;
        return {};
    }
};

// The platform's save dialog.
class EscolhaFicheiroQt : public EscolhaFicheiro {
public:
    QString ondeGuardar(QWidget* pai, const QString& titulo, const QString& sugestao,
                        const QString& filtros) override;
    QString qualAbrir(QWidget* pai, const QString& titulo, const QString& filtros) override;
};

// Where a save dialog starts for a file called `nome`: in the folder the user
// last saved into, else in the user's Pictures folder (for an image) or
// Documents folder (for a table), else in their home folder; never in the
// program's own folder, which is the working folder.
QString sugestaoGuardar(const QString& nome);
// Remembers the folder of a file just saved, for the next dialog.
void lembraPasta(const QString& caminho);

}  // namespace nuvelta::ui
