#include "unidades.h"

#include "arredonda.h"
#include "texto_numero.h"

namespace nuvelta {

namespace {

std::string comUnidade(double valor, const char* unidade, char separador) {
    arredonda(valor);
    return textoNumero(valor, separador) + unidade;
}

}  // namespace

std::string preparaL(double L, char separador) {
    if (L < 1e-9) return comUnidade(L * 1e12, " pH", separador);
    if (L < 1e-6) return comUnidade(L * 1e9, " nH", separador);
    if (L < 1e-3) return comUnidade(L * 1e6, kMicroHenry, separador);
    if (L < 1) {
        double mH = L * 1e3;
        arredonda(mH);
        return textoUmaDecimal(mH, separador) + " mH";
    }
    return comUnidade(L, " H", separador);
}

std::string preparametros(double yy, char separador) {
    if (yy == 0) return "0";
    if (yy < 0.01) return comUnidade(yy * 1000, " mm", separador);
    if (yy < 1) return comUnidade(yy * 100, " cm", separador);
    if (yy < 1000) return comUnidade(yy, " metros", separador);
    return comUnidade(yy / 1000, " Km", separador);
}

std::string preparaohms(double zz, char separador) {
    if (zz == 0) return "0 Ohms";
    if (zz < 1) return comUnidade(zz * 1000, " miliOhms", separador);
    if (zz < 1000) return comUnidade(zz, " Ohms", separador);
    if (zz < 1000000) return comUnidade(zz / 1000, " kOhms", separador);
    return comUnidade(zz / 1000000, " MOhms", separador);
}

}  // namespace nuvelta
