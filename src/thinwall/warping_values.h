// Warping (sectorial) ordinates. The line route propagates them through the
// node graph with the centroid as pole, corrects them in closed cells by the
// cells' torsion flows, moves the pole to the shear centre and derives the
// warping constant and its companions. The outline route gives every line its
// own ordinates, known up to a constant, and shifts them part by part so that
// they agree at the nodes.
#pragma once

struct DWQB_Result_Record;

// Line route: ordinates at the line ends, every line's closed-cell torsion
// term, and I_omega, I_omega,S, the warping products, r_omega, the extreme
// ordinates and torsion terms and i_p^2 into the section values. Reads the
// run's A, y_S, z_S and flags, the section values y_M, z_M, I_eta, I_zeta,
// I_T and (with flag 0x8) the preset I_omega, the nodes' working coordinates
// y', z', and the cell lists with their flows.
void DWQB_Calc_Warping_Values();

// Outline route: shifts the ordinates of the part's lines so that they agree
// at the nodes, following the part's shear items; reports items it could not
// reach.
void _Calc_Part_Warping(DWQB_Result_Record* part);
