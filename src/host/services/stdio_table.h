// The table of stream functions that the program hands to the host layer, and
// the host's pointer to the table in use. Writers address slots by position;
// the paragraph writer prints through slot 7 (fprintf).
#pragma once

#include <cstddef>
#include <cstdio>

struct KWS_Stdio_Table {
    int count; // number of function slots: 18
    FILE* (*fopen_fn)(const char*, const char*);
    int (*fclose_fn)(FILE*);
    size_t (*fread_fn)(void*, size_t, size_t, FILE*);
    size_t (*fwrite_fn)(const void*, size_t, size_t, FILE*);
    int (*ferror_fn)(FILE*);
    int (*fscanf_fn)(FILE*, const char*, ...);
    int (*fprintf_fn)(FILE*, const char*, ...); // slot 7
    int (*fseek_fn)(FILE*, long, int);
    long (*ftell_fn)(FILE*);
    int (*fsetpos_fn)(FILE*, const fpos_t*);
    int (*fgetpos_fn)(FILE*, fpos_t*);
    char* (*fgets_fn)(char*, int, FILE*);
    int (*fgetc_fn)(FILE*);
    int (*fputs_fn)(const char*, FILE*);
    int (*fputc_fn)(int, FILE*);
    int (*ungetc_fn)(int, FILE*);
    int (*sscanf_fn)(const char*, const char*, ...);
    int (*sprintf_fn)(char*, const char*, ...);
};

// The table in use. Before the program registers its own, it addresses the
// host layer's table of the same runtime functions, so it is never null.
extern const KWS_Stdio_Table* KWS_STDIO_FCT;

// Keeps the table's address as the one in use; null restores the host's own.
void KWSSetStdioFctPtr(const KWS_Stdio_Table* table);

// Switches mouse-wheel events of the prop sheets on (1) or off (0).
void Set_MouseWheel_Activity(int on);
// The current mouse-wheel switch.
int Get_MouseWheel_Activity();
