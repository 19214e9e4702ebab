// The settings page of the weld connection (edit state 1): design code and
// edition, the partial factors or gamma_M, export and import of the whole
// connection, the uniform steel grade, the filler metal, the cross-section
// check, the plate, the profile with a scaled sketch that shows the welds and
// their numbers, and the weld layout with throats and lengths. Most controls
// are bound straight to Current_Component; the weld layout and four switches
// go through the page state below. The normalisation that runs after every
// handled event is in weld_normalisation.cpp.
#pragma once

#include "model/weld_component.h"
#include "profiles/profil.h"

// Weld layouts of the page.
enum Weld_Page_Layout { LAYOUT_SINGLE = 0, LAYOUT_ALL_ROUND_FILLET = 1, LAYOUT_ALL_ROUND_BUTT = 2 };

// The page's own state, one record for the run.
struct Weld_Page_State {
    int    layout = 0;          // Weld_Page_Layout
    int    weld_kind = 0;       // single welds: 0 "Kehlnaht", 1 "Stumpfnaht"
    int    length_check = 0;    // not no_length_check
    int    throat_check = 0;    // not no_throat_check
    double contact_percent = 0; // contact_share in percent, 0 .. 100
    int    export_flag = 0, import_flag = 0;
    int    preset_flag = 0; // "Vorbelegung:"
    int    not_din = 0;     // design_code != 1
    Profil last_profile;    // the profile the weld slots were last filled from
    int    first_call = 0;
    int    lists_built = 0;
    int    margin = 15; // sketch box, pixels
    int    box_w = 0;   // sketch box width W, pixels
    int    box_h = 0;   // sketch box height H, pixels
    double scale = 0;   // pixels per mm; 0: the sketch fits itself
    // The single welds' throats as typed for fillet welds, kept while the
    // welds are butt welds (whose throats the plates limit) and given back
    // when they are fillet welds again; a throat typed meanwhile is kept too.
    double  typed_throats[kWeldSlots] = {};
    bool    throats_kept = false;
    double* throat_fields = nullptr; // the record's throats the page's fields edit
};

// The one page state.
Weld_Page_State& Weld_Settings_State();
// Back to the state at program start (tests); frees the last profile.
void Reset_Weld_Settings_State();

// The record's weld settings into the page state; the layout. At the first
// call the profile values are computed and the profile becomes the last
// profile.
int Weld_Settings_To_Page(Weld_Component* c);
// The page state back into the record.
void Page_To_Weld_Settings(Weld_Component* c);
// After every handled event and at start: kinds and material values, partial
// factors, DIN simplifications, weld slots of a changed profile, the page
// state into the record and back, the single-weld lengths limited to the
// profile and a pending throat preset.
void Normalise_Weld_Component(Weld_Component* c);
// After reading or importing a record: its profile becomes the last profile,
// so that only a change by the user refills the weld slots.
void Weld_Settings_Take_Profile(const Weld_Component* c);

// Adds the page's controls from (x, *y) on and leaves in *y the position below
// the last row. row and half are the row heights, width the page width,
// editable 0 shows everything inactive.
void Build_Weld_Settings_Page(Weld_Component* c, int area, int x, int* y, int row, int half,
                              int width, int editable);

// Owner-draw painter of the sketch box (the box's screen rectangle); and the
// same again.
void Draw_Weld_Settings_Sketch(int x1, int y1, int x2, int y2, Weld_Component* c);
void Draw_Weld_Settings_Sketch_2(int x1, int y1, int x2, int y2, Weld_Component* c);
// The sketch box: margin, W := max_width, H := max_height, scale 0, then the
// profile's extent fitted into W x H, keeping its proportions, and W and H
// shrunk to the scaled extent.
void Fit_Sketch_Box(int margin, int max_width, int max_height, const Weld_Component* c);

// The pending export or import of the page: the import first, then the
// export; each flag cleared.
void Run_Pending_Import_Export();

// Value callback of the contact share: 0 .. 100.
void Clamp_Percent(double* value);

// ---- Services of other pieces ----

// The exchange commands of the position (Import_Data, Export_Data): 0 when
// done. An empty slot does nothing.
struct Settings_Page_Services {
    int (*import_data)() = nullptr;
    int (*export_data)() = nullptr;
};
// Installs the services; null empties them.
void Set_Settings_Page_Services(const Settings_Page_Services* services);
