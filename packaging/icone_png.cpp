// Renders the program's SVG icon to a square PNG of a given size, for the
// icon theme's fixed-size folders: icone_png ICONE.svg TAMANHO SAIDA.png

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("Uso: icone_png ICONE.svg TAMANHO SAIDA.png\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    bool numero = false;
    const int tamanho = QString::fromLocal8Bit(argv[2]).toInt(&numero);
    if (!svg.isValid() || !numero || tamanho <= 0) {
        std::fprintf(stderr, "icone_png: não foi possível ler %s ou o tamanho %s\n", argv[1],
                     argv[2]);
        return 1;
    }

    QImage imagem(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    svg.render(&pintor);
    pintor.end();

    if (!imagem.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "icone_png: não foi possível escrever %s\n", argv[3]);
        return 1;
    }
    return 0;
}
