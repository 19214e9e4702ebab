#include "base/keyword_table.h"

#include "base/line_reader.h"
#include "base/numeric.h"
#include "host/ui/message_box.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

Ask_File_Name_Hook g_ask_file_name = nullptr;

// One line of any length, without its line end; false at the end of the file.
bool Read_Whole_Line(FILE* file, std::string& line) {
    line.clear();
    int c = Text_Getc(file);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = Text_Getc(file);
    }
    return true;
}

bool Is_Separator(char c) {
    return c == ' ' || c == ';';
}

// The field as a single-precision number, a comma read as a point; false when
// it does not start with a finite number.
bool Convert_Field(std::string field, double* value) {
    std::replace(field.begin(), field.end(), ',', '.');
    float f = 0.0f;
    if (sscanf(field.c_str(), "%f", &f) != 1 || !std::isfinite(f)) return false;
    *value = f;
    return true;
}

void Write_Circle(FILE* file, double radius, int points) {
    const int    n = points <= 0 ? 32 : points;
    const double step = points <= 0 ? 0.19634954084936207 : 2.0 * kPi / n;
    for (int k = 0; k < n; ++k)
        fprintf(file, " %f %f\n", radius * cos(k * step), radius * sin(k * step));
    fputc('\n', file);
}

} // namespace

int Read_Keyword_Section(FILE* file, double* values, int per_row, int stride, int capacity,
                         char* texts, int width, int tag, int* rows) {
    if (!file || !values || !rows || per_row < 1 || per_row > kMax_Keyword_Row_Values ||
        stride < per_row || (texts && width < 1))
        return 0;
    if (per_row >= capacity) {
        *rows = 0;
        return 0;
    }
    const int   wanted = tag & 0xFF;
    int         current = 0;
    bool        begun = false;
    bool        stop = false;
    int         n = 0;   // complete rows
    int         pos = 0; // values of the unfinished row
    std::string line;
    while (!stop) {
        const long line_start = ftell(file);
        if (!Read_Whole_Line(file, line)) break;
        if (line[0] == '#') {
            if (begun) {
                fseek(file, line_start, SEEK_SET);
                break;
            }
            current = line.size() > 1 ? static_cast<unsigned char>(line[1]) : '\n';
            continue;
        }
        if (current != wanted) continue;
        begun = true;
        size_t i = 0;
        while (!stop) {
            while (i < line.size() && Is_Separator(line[i])) ++i;
            if (i >= line.size()) break;
            size_t end = i;
            while (end < line.size() && !Is_Separator(line[end])) ++end;
            double value = 0.0;
            if (!Convert_Field(line.substr(i, end - i), &value)) {
                stop = true;
                break;
            }
            i = end;
            values[static_cast<long long>(n) * stride + pos] = value;
            if (++pos < per_row) continue;
            pos = 0;
            if (texts) {
                while (i < line.size() && Is_Separator(line[i])) ++i;
                char*        text = texts + static_cast<long long>(n) * width;
                const size_t len = std::min(line.size() - i, static_cast<size_t>(width - 1));
                memcpy(text, line.data() + i, len);
                text[len] = '\0';
                i = line.size();
            }
            ++n;
            if (static_cast<long long>(n) * stride + per_row >= capacity) stop = true;
        }
    }
    *rows = n;
    return n > 0 ? 1 : 0;
}

int Read_Keyword_Table(double* values, int* rows, int per_row, int stride, int max_rows,
                       char* texts, int width, int tag) {
    if (max_rows < 1 || per_row < 1 || per_row > kMax_Keyword_Row_Values) return 0;
    FILE* file = Ask_File_Name(0);
    if (!file) return 0;
    rewind(file);
    const long long capacity = static_cast<long long>(per_row) * max_rows;
    const int       result = Read_Keyword_Section(
              file, values, per_row, stride, static_cast<int>(std::min<long long>(capacity, 1 << 30)),
              texts, width, tag, rows);
    fclose(file);
    return result;
}

int Read_Keyword_Columns(FILE* file, double* column1, double* column2, double* column3,
                         int n_columns, int* rows, int max_rows, int tag) {
    static double store[kKeyword_Column_Store];
    if (!rows || n_columns < 1 || n_columns > 3 || max_rows < 1) return 0;
    const int capacity = static_cast<int>(
        std::min<long long>(static_cast<long long>(max_rows) * n_columns, kKeyword_Column_Store));
    const int result =
        Read_Keyword_Section(file, store, n_columns, n_columns, capacity, nullptr, 0, tag, rows);
    if (result == 0) return 0;
    double* columns[3] = {column1, column2, column3};
    for (int k = 0; k < *rows; ++k)
        for (int j = 0; j < n_columns; ++j)
            if (columns[j]) columns[j][k] = store[k * n_columns + j];
    return result;
}

int Write_Keyword_Columns(FILE* file, const double* column1, const double* column2,
                          const double* column3, int n_columns, int n_rows, const char* section) {
    if (!file || n_columns < 1 || n_columns > 3 || n_rows < 0 ||
        static_cast<long long>(n_rows) * n_columns > kKeyword_Column_Store)
        return 0;
    const double* columns[3] = {column1, column2, column3};
    for (int j = 0; j < n_columns; ++j)
        if (!columns[j] && n_rows > 0) return 0;
    fprintf(file, "#%s\n", section ? section : "");
    for (int k = 0; k < n_rows; ++k) {
        for (int j = 0; j < n_columns; ++j) fprintf(file, " %f", columns[j][k]);
        fputc('\n', file);
    }
    fputc('\n', file);
    return ferror(file) ? 0 : 1;
}

FILE* Ask_File_Name(int write) {
    return g_ask_file_name ? g_ask_file_name(write) : nullptr;
}

void Set_Ask_File_Name_Hook(Ask_File_Name_Hook hook) {
    g_ask_file_name = hook;
}

const char* Read_Trimmed_Line(FILE* file, int max) {
    static char buffer[256];
    memset(buffer, ' ', sizeof buffer);
    const int limit = std::clamp(max, 0, 255);
    int       n = 0;
    while (file && n < limit) {
        const int c = getc(file);
        if (c == EOF || c == '\n') break;
        buffer[n++] = static_cast<char>(c);
    }
    while (n > 0 && buffer[n - 1] == ' ') --n;
    buffer[n] = '\0';
    return buffer;
}

int Write_Outline_Template(double R, double r, double c1, double c2, int line_bars, int points) {
    FILE* file = Ask_File_Name(1);
    if (!file) return 0;
    // The comment is read in a spreadsheet, hence the two Windows code page bytes.
    fputs("#Kommentar\n"
          " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am "
          "Anfang einer Zeile\n"
          " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
          " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die "
          "mittels eines Leerzeichens,\n"
          " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
          "chsten Steuerwort gelesen.\n"
          "\n",
          file);
    const char* coordinates = " (je 2 Argumente: y-,z-Koordinate in cm)\n";
    const char* bars = line_bars ? "#Linienbewehrungszug" : "#Einzelbewehrungsgruppe";
    fprintf(file, "#Berandung%s", coordinates);
    Write_Circle(file, R, points);
    fprintf(file, "%s 1%s", bars, coordinates);
    Write_Circle(file, R - c1, points);
    if (r > 0.01) {
        fprintf(file, "#Aussparung%s", coordinates);
        Write_Circle(file, r, points);
        fprintf(file, "%s 2%s", bars, coordinates);
        Write_Circle(file, r + c2, points);
    }
    const bool ok = !ferror(file);
    return (fclose(file) == 0 && ok) ? 1 : 0;
}

void Show_Reading_Unavailable() {
    PrintMessage("%s", "Lesen z.Zt. nicht möglich");
}
