#include "profiles/descriptor_imports.h"

#include "profiles/imported_file.h"
#include "profiles/imported_sections.h"

int Save_Imported_Sections() {
    Drop_Unused_Imports();
    Save_Import_Store(-1);
    Write_Imported_Sections_File();
    return 1;
}

int Load_Imported_Sections() {
    Load_Import_Store(-1);
    Write_Imported_Sections_File();
    return 1;
}

int Edit_Imported_Section_Descriptor(Section_Descriptor* d) {
    if (!d || d->type != kSection_Type_Imported) return 0;
    Imported_Section* current = d->import;
    // The program overwrites the section it is given: it gets a copy, so that
    // the current section stays whole for every other holder and for a cancel.
    Imported_Section* copy = Copy_Imported_Section(current);
    if (!copy) return 1;
    const int         mode = Import_Kind(copy) == IMPORT_THICK_WALLED ? 2 : 1;
    Imported_Section* result = Merge_Duplicate_Import(Run_Section_Program(mode, copy));
    if (result && result != current) {
        Import_Section_Add_Ref(result, 1);
        Import_Section_Add_Ref(current, -1);
        d->import = result;
    }
    Drop_Unused_Imports();
    Write_Imported_Sections_File();
    return 1;
}
