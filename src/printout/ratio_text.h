// The numbers of a check's verdict as the printout shows them: the unrounded
// ratio decides, and a number is printed with the digits it takes for the
// printed relation to be true (1.0005 is "1.0005 > 1", never "1.000 > 1" or
// "1.000 <= 1").
#pragma once

#include <string>

// A ratio above 1: the unrounded value decides (1 within 1e-9 is 1); a ratio
// that is no number counts as above.
bool Ratio_Exceeded(double u);
// The ratio with `decimals` decimals, or as many more (up to 15) as it takes
// for the text to lie on the same side of 1 as the ratio itself; a ratio of
// 1 (within 1e-9) keeps its decimals ("1.000").
std::string Ratio_Text(double u, int decimals);
// The sign between the ratio and 1 as Ratio_Exceeded decides: ">" above, "<"
// below, the one-byte less-or-equal sign 0xF3 at 1.
const char* Ratio_Sign(double u);

// Two values of a relation a ? b (a stress and its resistance), each with
// `decimals` decimals or as many more (up to 15) as it takes for the printed
// values to compare as the values do, and the sign between them: "<", ">", or
// the less-or-equal sign when they agree within 1e-9 of their size.
struct Relation_Texts {
    std::string a, b;
    const char* sign;
};
Relation_Texts Relation_Of(double a, double b, int decimals);
