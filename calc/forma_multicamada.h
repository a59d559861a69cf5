#pragma once
// The shape coefficient X of the multi-layer formula L = X·N²·(D + A), with
// lengths in centimetres and L in microhenries.

namespace nuvelta {

// alfa = C / (D + A), r = A / (D + A).
double coeficienteX(double alfa, double r);

// Layer to layer, in wire diameters: the turns of a layer lie in the hollows
// of the layer below (√3/2 to three figures).
inline constexpr double kEntreCamadas = 0.866;

// The layers a winding of height A holds of wire Df (any one unit for both),
// before they are counted whole: A / (0.866·Df), and 1 when A is under one
// and a half diameters.
double camadasDaAltura(double A, double Df);

// Height of a winding of `camadas` layers (the last one partly filled when
// `restoParcial`): one wire diameter for the first layer, 0.866 diameters for
// each further full layer (turns lying in the hollows of the layer below),
// and one more diameter for a partly filled layer on top of the full ones.
double alturaEnrolamento(double camadas, bool restoParcial, double Df);

}  // namespace nuvelta
