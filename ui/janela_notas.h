#pragma once
// A notes window: one fixed page (the formula of a construction, its
// symbols and design advice) drawn as the window's background, and an "OK"
// button that closes it; Escape closes it too, as it closes a dialog. Not
// modal; deleted when closed.

#include <QMargins>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QSvgRenderer;

namespace nuvelta::ui {

struct PaginaNotas {
    const char* nome;    // object name: "About1" or "About2"
    QString titulo;      // window caption
    QSize cliente;       // client area in twips
    QString recurso;     // the page picture
    QRect botao;         // the OK button, in twips
    qreal pontosBotao;   // its font size
    bool dialogo;        // fixed dialog frame, off the task bar (else a plain
                         // fixed window with a minimise button, on the task bar)
    QStringList texto;   // the page's text, for screen readers
};

// The single-layer page and the multi-layer page.
const PaginaNotas& paginaUmaCamada();
const PaginaNotas& paginaVariasCamadas();

class JanelaNotas : public QWidget {
    Q_OBJECT

public:
    explicit JanelaNotas(const PaginaNotas& pagina);

    // Places the window centred on the screen, taking its outer size as the
    // client area plus `moldura` (the frame the window manager will add).
    void centra(const QMargins& moldura);

    QPushButton* botaoOk() const { return ok_; }
    bool paginaCarregada();

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString recurso_;
    QSvgRenderer* pagina_ = nullptr;
    QPushButton* ok_;
};

}  // namespace nuvelta::ui
