#include "sketch/din_error_list.h"

#include "host/gfx/sheet_frames.h"
#include "host/ui/prop_sheet.h"
#include "sketch/din_sketch_data.h"

int Din_Error_Icon_Image = 0;

void DIN_Error_Push(int number) {
    Din_Sketch_Data& k = Din_Sketch;
    if (k.error_count >= 0 && k.error_count < kDin_Max_Errors)
        k.error_numbers[k.error_count++] = number;
    if (number < 1000) k.errors_present = 1;
}

void DIN_Error_Button_Show(int x, int y) {
    const Din_Sketch_Data& k = Din_Sketch;
    if (k.error_icon < 0 || k.error_count < 1) return;
    Change_Activity_PS(k.error_icon, 1);
    Draw_TreeViewImage(Din_Error_Icon_Image, x + 11, y + 7, 0);
}

Din_Error_Line Din_Error_Text(int number) {
    static const char* const kFill_Upper =
        "Querträger liegt im oberen Ausrundungsbereich des Hauptträgers.";
    static const char* const kFill_Lower =
        "Querträger liegt im unteren Ausrundungsbereich des Hauptträgers.";
    static const char* const kUnknown_Name = "unbekannte Profilbezeichnung";
    static const char* const kBad_Geometry = "die geometrischen Angaben sind unzulässig.";
    switch (number) {
    case 1: return {"Hauptträger:", "TEST Fehlermeldungen", 1, 0};
    case 2: return {"Die Schweißnähte sind zu dick!", nullptr, 0, 0};
    case 3: return {"linker Querträger:", kUnknown_Name, 1, 0};
    case 4: return {"linker Querträger:", kBad_Geometry, 1, 0};
    case 7: return {"rechter Querträger:", kUnknown_Name, 1, 0};
    case 8: return {"rechter Querträger:", kBad_Geometry, 1, 0};
    case 1001: return {"linker Anschluss:", kFill_Upper, 1, 1};
    case 1031: return {"linker Anschluss:", kFill_Lower, 1, 1};
    case 1032: return {"rechter Anschluss:", kFill_Upper, 1, 1};
    case 1033: return {"rechter Anschluss:", kFill_Lower, 1, 1};
    case 1040:
        return {"linker Winkel:", "Winkel liegt im oberen Ausrundungsbereich des Hauptträgers.", 1,
                1};
    default: return {"keine gültige Fehlernummer:", nullptr, 1, 1};
    }
}
