// Draws an SVG picture at a given size in pixels and writes its pixels as
// they lie in memory (premultiplied 32-bit ARGB, row after row, no header),
// for the raster renditions the window opens with and paints without
// decoding anything:
//   rasteriza_svg ENTRADA.svg LARGURA ALTURA SAIDA

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fputs("Uso: rasteriza_svg ENTRADA.svg LARGURA ALTURA SAIDA\n", stderr);
        return 2;
    }
    // The pictures' captions are text: drawing them needs the font database.
    QGuiApplication app(argc, argv);

    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    bool larguraLida = false;
    bool alturaLida = false;
    const int largura = QString::fromLocal8Bit(argv[2]).toInt(&larguraLida);
    const int altura = QString::fromLocal8Bit(argv[3]).toInt(&alturaLida);
    if (!svg.isValid() || !larguraLida || !alturaLida || largura <= 0 || altura <= 0) {
        std::fprintf(stderr, "rasteriza_svg: não foi possível ler %s ou o tamanho %sx%s\n",
                     argv[1], argv[2], argv[3]);
        return 1;
    }

    QImage imagem(largura, altura, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    svg.render(&pintor, QRectF(0, 0, largura, altura));
    pintor.end();

    QFile saida(QString::fromLocal8Bit(argv[4]));
    const auto bytes = static_cast<qint64>(imagem.sizeInBytes());
    if (!saida.open(QIODevice::WriteOnly) ||
        saida.write(reinterpret_cast<const char*>(imagem.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "rasteriza_svg: não foi possível escrever %s\n", argv[4]);
        return 1;
    }
    return 0;
}
