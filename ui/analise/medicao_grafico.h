#pragma once
// A measurement over the analysis plot: the measured Q and |X| as two more
// curves ("Q medido", "|X| medida") on the plot's own axes, the analysis's
// curves left as they are, the legend naming each; and the same measurement
// beside the plot's points for "Exportar dados…".

#include <vector>

#include "analise/dados_grafico.h"
#include "medicao.h"

namespace nuvelta::ui {

class GraficoAnalise;

// Draws (again, after each redraw of the plot) the measurement's curves
// within the plot's frequency span; an empty measurement takes them away.
void sobrepoeMedicao(GraficoAnalise& grafico, const bancada::Impedancias& medicao);

// The plot's points with the measurement's |X| and Q at each frequency
// (between the two measured points around it), where the file reaches.
std::vector<PontoGrafico> comMedicao(std::vector<PontoGrafico> pontos, const bancada::Impedancias& medicao);

}  // namespace nuvelta::ui
