#include "bloco_dados.h"

#include "relatorio.h"

namespace nuvelta {

std::string blocoDados(std::initializer_list<std::string> linhas) {
    std::string bloco;
    for (const std::string& linha : linhas) {
        bloco += linha;
        bloco += kCRLF;
    }
    bloco += " ";
    return bloco;
}

Aviso avisoForaDeAlcance() {
    return {"Não é possível calcular a bobina com os valores indicados: o cálculo sai fora do "
            "alcance numérico. Verifique os valores.",
            kTituloAtencao};
}

}  // namespace nuvelta
