// Filler metals of welds on high-strength plates: the four classes with their
// names, tensile strengths f_u,FM and correlation factors beta_w.
#pragma once

// Filler metal classes of high-strength plates.
constexpr int WELD_FILLER_CLASSES = 4;

// "G42", "G46", "G69", "G89" for 0..3, else the empty text; one buffer that
// the next call overwrites.
const char* Weld_Filler_Metal_Name(unsigned index);
// The value when the user flag is set or the index exceeds 3, else the
// class's f_u,FM (500, 530, 770, 940 N/mm²).
double Weld_Filler_Metal_Fu(int user_flag, int index, double value);
// beta_w of filler class index 0..3 (0.89, 0.85, 1.09, 1.19); an index
// outside takes the class of its strength f_u_FM (Filler_Beta_By_Strength).
double Filler_Metal_Beta_W(unsigned index, double f_u_FM);
// beta_w of a filler metal given by its strength alone: 0.89 up to 500, 0.85
// up to 530, 1.09 up to 770, else 1.19 (N/mm², each limit + 0.001).
double Filler_Beta_By_Strength(double f_u_FM);
