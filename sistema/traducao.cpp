#include "traducao.h"

#include <QCoreApplication>
#include <QTranslator>

// The catalogue lives in this static library: name it so the linker keeps it.
static void iniciaTraducoes() { Q_INIT_RESOURCE(traducoes); }

namespace nuvelta {

bool instalaTraducaoQt(QCoreApplication& app) {
    iniciaTraducoes();
    auto* tradutor = new QTranslator(&app);
    if (!tradutor->load(QStringLiteral(":/traducoes/qt_pt_PT.qm")) ||
        !QCoreApplication::installTranslator(tradutor)) {
        delete tradutor;
        return false;
    }
    return true;
}

}  // namespace nuvelta
