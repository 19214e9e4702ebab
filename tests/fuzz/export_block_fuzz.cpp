// libFuzzer target of the host's export blocks: any bytes as an answer file
// of a host tool, read as export objects (written back and released) and as
// result records with and without a key filter.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "base/export_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    FILE* sink = fopen("/dev/null", "wb");
    // Every object the bytes hold, bounded: each read takes at least one line.
    for (int i = 0; i < 1000; ++i) {
        KWS_Export_Object* object = Read_KWSExport_Obj(file);
        if (!object) break;
        if (sink) Write_KWSExport_Obj(sink, object);
        double              frame[12];
        KWS_Export_Cut_Data cut;
        KWSExport_Frame(object, frame, i % 3, i % 2);
        Get_KWSExport_Cut(object, &cut);
        Free_KWSExport_Obj(object);
    }
    rewind(file);
    if (KWS_Export_Object* header = Read_KWSExport_Header(file)) Free_KWSExport_Obj(header);
    static const int kKind2[7] = {-1, -1, -1, -1, -1, -1, 2};
    for (const int* filter : {static_cast<const int*>(nullptr), kKind2}) {
        rewind(file);
        KXP_Record* record = New_KXP_Record();
        if (!record) break;
        for (int i = 0; i < 1000 && Read_KXP_Record(file, filter, record); ++i) {
            const int ids[2] = {6, 24};
            double    values[2];
            KXP_Record_Values(record, ids, 2, values);
            if (sink) Write_KXP_Record(sink, record);
        }
        Delete_KXP_Record(record);
    }
    if (sink) fclose(sink);
    fclose(file);
    return 0;
}
